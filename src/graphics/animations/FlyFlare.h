#pragma once
// A coin that flies on a curve to the coin button with a trailing fire and a
// big light of added brightness, tinted with one colour. Its owner adds
// the node and steps it once per frame; it moves only while it plays. At the
// goal the coin goes out, the light flashes there, the coin sound plays and
// the finish signal is sent, once per flight.

#include <cstdint>

#include "foundation/GTweenManager.h"
#include "foundation/GTweenRef.h"
#include "gstage/GSpriteElementary.h"
#include "platform/signals/Signal.h"

namespace morvi::graphics {

class FlyFlare {
public:
    // Pictures from the shared sprite pool, which must be set up.
    explicit FlyFlare(std::uint32_t colour);
    ~FlyFlare();
    FlyFlare(const FlyFlare&) = delete;
    FlyFlare& operator=(const FlyFlare&) = delete;

    gstage::GSpriteElementary* _getGraphics() { return m_container; }

    // The flight lasts int(distance / 10) frames times the time factor, at
    // least one, on the curve anchored at (goalX, startY); paused until played.
    void _init(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY);
    void _hideAndStop();
    // Coin shown at the start, light there at scale 2 and alpha 1.
    void _setDefault();
    // From the beginning of the flight, shown.
    void _playAndShow();
    // One frame, only while it plays.
    void _update();

    bool _isPlaying() const { return m_playing; }
    std::int32_t _flightFrames() const { return m_flightFrames; }

    double _timeFactor = 1;
    platform::Signal<> SIGNAL_GOLD_ANIMATION_FINISH;

private:
    void o_makeTweens(bool paused);
    void o_dropTweens();
    void o_trail();
    void o_arrive();

    std::uint32_t m_colour;
    gstage::GSpriteElementary* m_container = nullptr;
    gstage::GSpriteElementary* m_fire = nullptr;
    gstage::GSpriteElementary* m_coin = nullptr;
    gstage::GSpriteElementary* m_coinPicture = nullptr;
    gstage::GSpriteElementary* m_light = nullptr;
    foundation::GTweenManager m_tweens;
    foundation::GTweenRef m_flight;
    foundation::GTweenRef m_lightTween;
    std::int32_t m_startX = 0;
    std::int32_t m_startY = 0;
    std::int32_t m_goalX = 0;
    std::int32_t m_goalY = 0;
    std::int32_t m_flightFrames = 1;
    double m_lastX = 0;
    double m_lastY = 0;
    bool m_playing = false;
    bool m_flying = false;
    bool m_arrived = false;
};

}  // namespace morvi::graphics
