#pragma once
// A loaded sound with its length, ready to play.

#include <memory>

#include "platform/audio/AudioChannel.h"

namespace morvi::platform {

class AudioSound {
public:
    virtual ~AudioSound() = default;

    // Milliseconds.
    virtual double length() const = 0;
    // Plays once from startMs at volume (0 to 1); null when no channel is free.
    virtual std::shared_ptr<AudioChannel> play(double startMs, double volume) = 0;
};

}  // namespace morvi::platform
