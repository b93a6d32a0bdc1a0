#pragma once
// A volume factor that runs from one value to another over a time on the
// millisecond timer; it can be frozen and picked up at the same progress.

#include <cstdint>

#include "platform/signals/Signal.h"
#include "soundEngine/core/Timer.h"

namespace morvi::soundEngine {

class FadingModule {
public:
    explicit FadingModule(Timer timer);

    // fadingTime in ms.
    void _fadeTo(double fadingTime, double startVolume, double targetVolume);
    void _update();
    bool _isFading() const { return m_isFading; }
    // Ends the fade without the finished signal.
    void _stop();
    void _pause();
    void _continue();
    void _clean();

    double _volumeMultiplier() const { return m_volumeMultiplier; }
    platform::Signal<>& _signalFadingFinished() { return m_signalFadingFinished; }

private:
    Timer m_timer;
    double m_fadingStartVolume = 0;
    double m_fadingTargetVolume = 0;
    std::int64_t m_fadingStart = 0;
    std::int64_t m_fadingTime = 0;
    bool m_isFading = false;
    double m_volumeMultiplier = 1;
    bool m_paused = false;
    double m_t = 0;
    platform::Signal<> m_signalFadingFinished;
};

}  // namespace morvi::soundEngine
