#pragma once
// One sound playing on the device. It plays once, from the start position it
// was given, and reports its end on the main thread (between frames), never
// from the audio thread. Stopping it reports nothing.

#include "platform/signals/Signal.h"

namespace morvi::platform {

class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    // Milliseconds into the sound, at most its length.
    virtual double position() const = 0;
    // 0 to 1; takes effect while the sound plays.
    virtual void setVolume(double volume) = 0;
    // Frees the channel; a stopped channel never reports an end.
    virtual void stop() = 0;
    // Once, when the sound has played to its end.
    Signal<>& soundComplete() { return m_soundComplete; }

protected:
    Signal<> m_soundComplete;
};

}  // namespace morvi::platform
