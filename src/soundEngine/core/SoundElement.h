#pragma once
// One playing instance of a sound, always taken from a pool. A start waits for
// the next update; pausing keeps the position and drops the channel, and
// continuing starts again from there. Fades run on the millisecond timer and
// scale the base volume only while they run. A database entry is an element
// that only carries a name and a sound.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioSound.h"
#include "platform/signals/Signal.h"
#include "soundEngine/core/FadingModule.h"
#include "soundEngine/core/Timer.h"

namespace morvi::soundEngine {

class SoundElement {
public:
    using ElementSignal = platform::Signal<SoundElement*>;

    explicit SoundElement(Timer timer);
    ~SoundElement();
    SoundElement(const SoundElement&) = delete;
    SoundElement& operator=(const SoundElement&) = delete;

    void _play();
    // Signals nothing: a stopped element keeps its place in its layer.
    void _stop();
    void _pause();
    void _continue();
    // time in ms; the fade begins on the next update.
    void _fadeIn(std::int32_t time);
    void _fadeOut(std::int32_t time, bool soundCompletedDispatch = false);
    void _update(double volumeBase);
    void _setMute(bool mute) { m_isMuted = mute; }
    void _clean();

    bool _hasChannel() const { return m_soundChannel != nullptr; }
    const std::shared_ptr<platform::AudioChannel>& _getChannel() const { return m_soundChannel; }
    double _getPausedPosition() const { return m_pausedPosition; }
    // Whether a start waits for the next update.
    bool _isStartPending() const { return m_tryToCreateChannel; }
    double _getCurrentVolume() const { return m_currentVolume; }

    std::shared_ptr<platform::AudioSound> _sound;
    std::string _soundID;
    std::int32_t _priority = -1;

    // The element has finished: its sound ended, or a completing fade-out did.
    ElementSignal SIGNAL_COMPLETED;
    ElementSignal SIGNAL_NO_FREE_CHANEL;

private:
    void o_dropChannel();
    void o_channelEnded();

    std::shared_ptr<platform::AudioChannel> m_soundChannel;
    double m_pausedPosition = 0;
    bool m_isMuted = false;
    bool m_tryToCreateChannel = false;
    double m_createChannelOnStartPosition = 0;
    double m_currentVolume = -1;
    bool m_fadeInCreate = false;
    bool m_fadeOutCreate = false;
    bool m_fadeOutCompletedDispatchOnce = false;
    // The running fade is a fade-out requested with completion.
    bool m_fadeOutCompletes = false;
    bool m_fadeFinished = false;
    std::int32_t m_fadeTime = 0;
    FadingModule m_fadingModule;
    // The volume handed to the platform with the last start.
    double m_soundTransform = 1;
    platform::Connection m_channelSlot;
};

}  // namespace morvi::soundEngine
