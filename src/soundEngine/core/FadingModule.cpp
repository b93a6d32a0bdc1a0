/*
 * Works out the factor on each _update by linear interpolation over the time elapsed since the
 * start. Pausing only stops that work; continuing moves the start time so that the progress
 * reached is kept.
 */
#include "soundEngine/core/FadingModule.h"

#include <utility>

#include "platform/data/IntCast.h"

namespace morvi::soundEngine {

FadingModule::FadingModule(Timer timer) : m_timer(std::move(timer)) {}

void FadingModule::_fadeTo(double fadingTime, double startVolume, double targetVolume) {
    m_fadingStartVolume = startVolume;
    m_fadingTargetVolume = targetVolume;
    m_fadingStart = m_timer();
    m_fadingTime = platform::IntCast::toInt32(fadingTime);
    m_isFading = true;
    m_paused = false;
}

void FadingModule::_update() {
    if (!m_isFading || m_paused) return;
    const std::int64_t elapsed = m_timer() - m_fadingStart;
    // A time of zero or less fails this test at once, so the first update jumps to the target.
    if (elapsed < m_fadingTime) {
        m_t = static_cast<double>(elapsed) / static_cast<double>(m_fadingTime);
        m_volumeMultiplier = m_fadingStartVolume + (m_fadingTargetVolume - m_fadingStartVolume) * m_t;
        return;
    }
    m_t = 1;
    // Cleared before the signal, so a listener may start a new fade from it.
    m_isFading = false;
    m_volumeMultiplier = m_fadingTargetVolume;
    m_signalFadingFinished.dispatch();
}

void FadingModule::_stop() { m_isFading = false; }

void FadingModule::_pause() { m_paused = true; }

void FadingModule::_continue() {
    m_paused = false;
    // At progress 0.25 of 1000 ms the start is put 250 ms before now.
    m_fadingStart = m_timer() - platform::IntCast::toInt32(static_cast<double>(m_fadingTime) * m_t);
}

void FadingModule::_clean() {
    m_fadingStartVolume = 0;
    m_fadingTargetVolume = 0;
    m_fadingStart = 0;
    m_fadingTime = 0;
    m_t = 0;
    m_volumeMultiplier = 1;
    m_isFading = false;
    m_paused = false;
}

}  // namespace morvi::soundEngine
