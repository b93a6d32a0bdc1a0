#pragma once
// A camera effect: the camera-effect manager updates it until it sets _removed.

#include "platform/render/Camera.h"

namespace morvi::gstage {

class GlobalEffect {
public:
    virtual ~GlobalEffect() = default;

    virtual void _init(platform::Camera* camera) { m_camera = camera; }
    virtual void _update() {}
    virtual void _dispose() {}

    bool _removed = false;

protected:
    platform::Camera* m_camera = nullptr;
};

}  // namespace morvi::gstage
