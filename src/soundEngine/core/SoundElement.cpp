/*
 * Turns play, pause and fade requests into work on a platform channel. _play, _continue and the
 * fades leave flags that _update acts on: fades first, then a waiting start, otherwise volume and
 * priority. _stop and _pause drop the channel at once. When the sound or a completing fade-out
 * ends, the channel is dropped before SIGNAL_COMPLETED goes out.
 */
#include "soundEngine/core/SoundElement.h"

#include <utility>

#include "platform/data/IntCast.h"

namespace morvi::soundEngine {

SoundElement::SoundElement(Timer timer) : m_fadingModule(std::move(timer)) {
    // Runs inside the module's own update, so it only leaves a flag for _update to act on
    // afterwards.
    m_fadingModule._signalFadingFinished().add([this] { m_fadeFinished = true; });
}

// Disconnects too, so the channel cannot call into a destroyed element.
SoundElement::~SoundElement() { o_dropChannel(); }

void SoundElement::_play() {
    m_fadingModule._stop();
    if (m_soundChannel) {
        m_pausedPosition = 0;
        o_dropChannel();
    }
    // Stays at 100 until an update finds the channel already running.
    _priority = 100;
    m_tryToCreateChannel = true;
    m_createChannelOnStartPosition = 0;
}

void SoundElement::_stop() {
    _priority = 0;
    m_tryToCreateChannel = false;
    m_createChannelOnStartPosition = 0;
    m_fadingModule._stop();
    if (m_soundChannel) {
        m_pausedPosition = 0;
        o_dropChannel();
    }
}

void SoundElement::_pause() {
    if (!m_soundChannel) return;
    m_fadingModule._pause();
    m_pausedPosition = m_soundChannel->position();
    m_tryToCreateChannel = false;
    o_dropChannel();
}

void SoundElement::_continue() {
    m_tryToCreateChannel = true;
    m_createChannelOnStartPosition = m_pausedPosition;
    m_fadingModule._continue();
}

void SoundElement::_fadeIn(std::int32_t time) {
    m_fadeInCreate = true;
    m_fadeTime = time;
}

void SoundElement::_fadeOut(std::int32_t time, bool soundCompletedDispatch) {
    m_fadeOutCreate = true;
    m_fadeTime = time;
    m_fadeOutCompletedDispatchOnce = soundCompletedDispatch;
}

void SoundElement::_update(double volumeBase) {
    if (m_fadeInCreate) {
        m_fadeInCreate = false;
        m_fadeOutCompletes = false;
        m_fadingModule._fadeTo(m_fadeTime, 0, 1);
    }
    // If both fades were requested since the last update, the fade-out wins, because its _fadeTo
    // replaces the one just begun.
    if (m_fadeOutCreate) {
        m_fadeOutCreate = false;
        m_fadeOutCompletes = m_fadeOutCompletedDispatchOnce;
        m_fadingModule._fadeTo(m_fadeTime, 1, 0);
    }
    // Reset first, so that it tells only of a fade that ends in this update.
    m_fadeFinished = false;
    m_fadingModule._update();
    if (m_fadeFinished && m_fadeOutCompletes) {
        m_fadeOutCompletes = false;
        m_fadeOutCompletedDispatchOnce = false;
        o_dropChannel();
        // A listener may hand the element back to its pool: nothing more here.
        SIGNAL_COMPLETED.dispatch(this);
        return;
    }

    double volume = m_isMuted ? 0 : volumeBase;
    // A base of 0.8 a quarter of the way into a fade-in gives 0.2.
    if (m_fadingModule._isFading()) volume *= m_fadingModule._volumeMultiplier();

    if (m_tryToCreateChannel) {
        o_dropChannel();
        m_soundTransform = volume;
        m_tryToCreateChannel = false;
        m_soundChannel = _sound ? _sound->play(m_createChannelOnStartPosition, m_soundTransform) : nullptr;
        m_currentVolume = volume;
        // A missing sound and a refused channel both end here. The request is already used up, so
        // the next update does not try again.
        if (!m_soundChannel) {
            SIGNAL_NO_FREE_CHANEL.dispatch(this);
            return;
        }
        m_channelSlot = m_soundChannel->soundComplete().connect([this] { o_channelEnded(); });
        return;
    }
    if (!m_soundChannel) return;
    if (volume != m_currentVolume) {
        m_soundChannel->setVolume(volume);
        m_currentVolume = volume;
    }
    const double length = _sound ? _sound->length() : 0;
    // Falls from 100 towards 0 as the sound plays: at position 500 of 2000 it is 75. The length
    // test also prevents a division by zero.
    _priority = length > 0 ? platform::IntCast::toInt32(100 - 100 * m_soundChannel->position() / length) : 0;
}

void SoundElement::_clean() {
    // Listeners go first, so the element's next use does not report to its previous holder.
    SIGNAL_COMPLETED.removeAll();
    SIGNAL_NO_FREE_CHANEL.removeAll();
    _sound.reset();
    _soundID.clear();
    _priority = -1;
    m_pausedPosition = 0;
    m_isMuted = false;
    m_currentVolume = -1;
    m_tryToCreateChannel = false;
    m_createChannelOnStartPosition = 0;
    m_soundTransform = 1;
    m_fadingModule._clean();
    m_fadeInCreate = false;
    m_fadeOutCreate = false;
    m_fadeOutCompletedDispatchOnce = false;
    m_fadeOutCompletes = false;
    m_fadeFinished = false;
    m_fadeTime = 0;
    o_dropChannel();
}

void SoundElement::o_dropChannel() {
    if (!m_soundChannel) return;
    // Held until stopped: the channel may go with its last reference.
    std::shared_ptr<platform::AudioChannel> channel = std::move(m_soundChannel);
    m_soundChannel.reset();
    // Disconnected before the stop, so stopping a channel here cannot be taken for the sound's
    // natural end.
    m_channelSlot.disconnect();
    channel->stop();
}

void SoundElement::o_channelEnded() {
    o_dropChannel();
    SIGNAL_COMPLETED.dispatch(this);
}

}  // namespace morvi::soundEngine
