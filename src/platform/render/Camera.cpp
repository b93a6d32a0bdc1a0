/*
 * Ends a dying camera's registration by handing its renderer null.
 */
#include "platform/render/Camera.h"

#include "platform/render/Renderer.h"

namespace morvi::platform {

Camera::~Camera() {
    if (m_renderer) m_renderer->setCamera(nullptr);
}

}  // namespace morvi::platform
