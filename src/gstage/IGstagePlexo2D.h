#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Node.h"

namespace morvi::gstage {

// The stage's place in the renderer's scene.
class IGstagePlexo2D {
public:
    virtual ~IGstagePlexo2D() = default;

    virtual platform::Node& _rootNode() = 0;
    virtual platform::Camera& _getCameraController() = 0;
};

}  // namespace morvi::gstage
