#pragma once

namespace morvi::gstage {

// Follows the offset of the in-game stage.
class ITweenCameraOffset {
public:
    virtual ~ITweenCameraOffset() = default;

    virtual void _setCameraOffset(double x, double y) = 0;
};

}  // namespace morvi::gstage
