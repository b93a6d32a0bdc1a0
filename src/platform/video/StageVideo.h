#pragma once
// The stage-video plane: where a video plays full screen. The stage holds the
// one its device has (Stage::video(); none: the device has no plane). While a
// stream plays, only its picture is drawn and the stage hears no input but
// the back key.

#include <memory>

#include "platform/render/Rect.h"
#include "platform/video/VideoStream.h"

namespace morvi::platform {

class StageVideo {
public:
    virtual ~StageVideo() = default;
    StageVideo(const StageVideo&) = delete;
    StageVideo& operator=(const StageVideo&) = delete;

    // Whether a picture can be shown now.
    virtual bool available() const = 0;
    // A stream attached to the plane, showing its picture in the viewport
    // (stage pixels; the picture is stretched to it, parts outside the
    // stage are cut). At most one stream lives at a time: a new one closes
    // the one before.
    virtual std::unique_ptr<VideoStream> attachStream(const IntRect& viewport) = 0;

protected:
    StageVideo() = default;
};

}  // namespace morvi::platform
