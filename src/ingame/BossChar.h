#pragma once
// The boss character beside the grid: its entrance (flying in from the
// middle, or growing at its place), its idle wobble and, on the third boss
// level, its exit (back to the middle, spinning, brightening and shrinking).
// Everything moves by frames of _update, so a paused level pauses it too.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/signals/Signal.h"

namespace morvi::gstage {
class GSpriteElementary;
class GSpriteGstage;
}  // namespace morvi::gstage

namespace morvi::graphics {
class BigFishImplosionModel;
class FlareAnim;
}  // namespace morvi::graphics

namespace morvi::ingame {

class BossChar {
public:
    static constexpr std::int32_t START_COUNTDOWN = 120;
    static constexpr std::int32_t STAY_COUNTDOWN = 30;
    // The idle wobble's share of the scale, and the room kept to the edges.
    static constexpr double WOBBLE = 0.03;
    static constexpr double EDGE_MARGIN = 6;
    // Below this the character would be too small to read: it overlaps the
    // grid's edge instead.
    static constexpr double SMALLEST_FIT = 0.6;

    platform::Signal<> SIGNAL_ANIMATION_COMPLETED;
    platform::Signal<> SIGNAL_BOSS_END;

    BossChar(const std::string& bossId, std::int32_t startX, std::int32_t startY, std::int32_t goalX,
             std::int32_t goalY);
    ~BossChar();
    BossChar(const BossChar&) = delete;
    BossChar& operator=(const BossChar&) = delete;

    void _start();
    void _stayOnPlace();
    void _endAnimation();
    void _update();
    void _dispose();
    gstage::GSpriteGstage& _getGraphics() { return *m_container; }

    std::int32_t _positionX = 0;
    std::int32_t _positionY = 0;

    std::int32_t _goalX() const { return m_goalX; }
    // The size it grows to: 1, less where the room beside the grid is narrow.
    double _fullScale() const { return m_fullScale; }
    std::int32_t _goalY() const { return m_goalY; }
    bool _isEnding() const { return m_ending; }
    bool _isStopped() const { return m_stopped; }
    gstage::GSpriteElementary* _picture() const { return m_picture; }

private:
    // A frame-driven ease-out-sine move of the container.
    struct Move {
        double fromX = 0, fromY = 0, toX = 0, toY = 0;
        std::int32_t delay = 0, duration = 0, frame = 0;
        bool running = false;
    };
    void o_startFlare(std::int32_t half);
    void o_stepFlare();
    bool o_stepMove(Move& move);
    void o_dropFlare();
    // Moves the goal, and on a narrow stage lowers the full size, so that
    // the whole picture lies inside the stage beside the grid.
    void o_keepInside(double stageRight, double stageBottom);


    std::unique_ptr<gstage::GSpriteGstage> m_container;
    std::unique_ptr<graphics::BigFishImplosionModel> m_bigFish;
    std::unique_ptr<graphics::FlareAnim> m_flare;
    gstage::GSpriteElementary* m_picture = nullptr;
    gstage::GSpriteElementary* m_poolPicture = nullptr;  // the boss2 sprite, back to the pool on dispose
    std::string m_bossId;
    std::int32_t m_startX, m_startY, m_goalX, m_goalY;
    std::int32_t m_timeOutStart = -1;
    double m_scale = 0.1;
    double m_scaleTarget = 1;
    double m_fullScale = 1;
    double m_wobble = 0;
    double m_iterRotator = 0.12;
    std::int32_t m_flareHalf = 0;
    std::int32_t m_flareFrame = -1;  // -1: no pulse running
    Move m_move;
    Move m_exit;
    bool m_ending = false;
    bool m_stopped = false;
    bool m_disposed = false;
};

}  // namespace morvi::ingame
