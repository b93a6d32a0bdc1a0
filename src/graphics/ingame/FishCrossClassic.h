#pragma once
// The cross fish of the classic skin: a picture and a size per number of
// lives, a jelly-like swell at every change, slow breathing at rest, a
// fade-in at level start and a glow-in when a black hole makes it. The
// candy, alien and poop fish are this view with their own pictures.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vo/FishCrossVO.h"
#include "graphics/ingame/AbstractFishBasic.h"

namespace morvi::graphics {

class FishCrossClassic : public AbstractFishBasic {
public:
    struct Look {
        std::string picture;
        double scale;
    };
    using Looks = std::array<Look, 4>;  // lives 1 to 4

    explicit FishCrossClassic(std::shared_ptr<engine::FishCrossVO> settings);

    void _init() override;
    void _initSettings() override;
    void _updateSettings() override { _initSettings(); }
    // Starts a size change towards that resting scale.
    void o_setSize(double goalX, double goalY);
    void _update() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

    double _getScaleGoalX() const { return m_scaleGoalX; }

protected:
    FishCrossClassic(std::shared_ptr<engine::FishCrossVO> settings, const Looks& looks);

    // The look for lives 1 to 4; lives outside show the nearest one.
    const Look& o_look(std::int32_t lives) const;
    // The ice and the tap by the record's freeze, when it changed.
    void o_showFreeze();

    std::shared_ptr<engine::FishCrossVO> m_settings;
    const Looks& m_looks;
    std::int32_t m_lastLifeSet = -1;
    bool m_lastFreeze = false;
    double m_scaleGoalX = 0.65;
    double m_scaleGoalY = 0.65;
    double m_currentScaleX = 0.65;
    double m_currentScaleY = 0.65;
    double m_scaleOffsetX = 0.25;
    double m_scaleOffsetY = 0.25;
    std::int32_t _durationX;
    std::int32_t _durationY;
    std::int32_t _currentTimeX = 0;
    std::int32_t _currentTimeY = 0;
    std::int32_t _currentTime2X = 0;
    std::int32_t _currentTime2Y = 0;
    bool m_firstX = false;
    bool m_firstY = false;
    bool m_secondX = false;
    bool m_secondY = false;
    std::int32_t m_delayY = 0;
    double m_randomAdd;
    double m_iterX;
    double m_iterY;
    std::int32_t m_addDelay = 0;
    double m_addAlpha = 0;
    double m_scaleGlobalOffset = 1;
    double m_colorizer = 5;

private:
    struct Axis;
    void o_stepAxis(bool horizontal);
};

}  // namespace morvi::graphics
