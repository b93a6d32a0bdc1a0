#pragma once
// One playback of a local video file on the stage-video plane. Status comes
// on the main thread, between frames: playStart when the first picture is up
// (and its sound runs), playStop when the file has played to its end,
// playFailed (after a line in the debug output) when the file is missing or
// cannot be decoded. close() stops picture and sound at once, frees the
// plane, and no report follows it.

#include <string>

#include "platform/signals/Signal.h"

namespace morvi::platform {

class VideoStream {
public:
    virtual ~VideoStream() = default;
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // Once per stream.
    virtual void play(const std::string& path) = 0;
    // 0 to 1; before or while it plays.
    virtual void setVolume(double volume) = 0;
    // Several calls do what the first did.
    virtual void close() = 0;

    Signal<> playStart;
    Signal<> playStop;
    Signal<const std::string&> playFailed;

protected:
    VideoStream() = default;
};

}  // namespace morvi::platform
