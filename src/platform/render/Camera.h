#pragma once
// The view onto the scene: the world point under the centre of the viewport
// is the world position of the camera's node; zoom scales around it. The
// camera draws the nodes whose camera group is 0 or shares a bit with its
// mask (a node left out leaves out its children too); an inactive camera
// draws nothing and takes no taps. So with zoom z and the node at (cx, cy),
// a world point (wx, wy) lands at ((wx - cx) z + width / 2, (wy - cy) z + height / 2)
// in the viewport.

#include <cstdint>
#include <string>

#include "platform/render/Node.h"

namespace morvi::platform {

class Renderer;

class Camera {
public:
    explicit Camera(std::string nodeName = "camera") : m_node(std::move(nodeName)) {}
    // Leaves the renderer it is registered with.
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Its position; it may be put into the scene like any node.
    Node& node() { return m_node; }
    const Node& node() const { return m_node; }

    double zoom() const { return m_zoom; }
    void zoom(double v) { m_zoom = v; }
    std::uint32_t mask() const { return m_mask; }
    void mask(std::uint32_t v) { m_mask = v; }
    bool active() const { return m_active; }
    void active(bool v) { m_active = v; }

    // Whether a node of this camera group is drawn.
    bool sees(std::uint32_t cameraGroup) const { return cameraGroup == 0 || (cameraGroup & m_mask) != 0; }

private:
    friend class Renderer;

    Node m_node;
    double m_zoom = 1;
    std::uint32_t m_mask = 0xFFFFFFFFu;
    bool m_active = true;
    Renderer* m_renderer = nullptr;
};

}  // namespace morvi::platform
