#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

struct Renderer::Visit {
    Affine m;  // local to viewport pixels
    double r, g, b, a;
    bool drawn;  // no alpha of 0 or less on the way down
    bool clipped;
    IntRect clip;
};

Renderer::Renderer(Stage& stage) : m_stage(stage) {
    m_inputSlot = m_stage.inputCapture().add([this](const StageEvent& e) { o_onInput(e); });
}

Renderer::~Renderer() {
    m_stage.inputCapture().remove(m_inputSlot);
    if (m_camera) m_camera->m_renderer = nullptr;
}

void Renderer::start(const RendererConfig& config) {
    if (m_started) throw IllegalOperationError("renderer already started");
    m_config = config;
    if (m_config.viewport.empty()) m_config.viewport = IntRect{0, 0, m_stage.width(), m_stage.height()};
    m_started = true;
    std::string error;
    if (m_config.viewport.empty()) {
        o_fail("the viewport has no size");
    } else if (!o_start(error)) {
        o_fail(error);
    } else {
        initialised.dispatch();
    }
}

void Renderer::o_fail(const std::string& reason) {
    if (m_failed) return;
    m_failed = true;
    std::fprintf(stderr, "renderer: %s\n", reason.c_str());
    failed.dispatch(reason);
}

void Renderer::setCamera(Camera* camera) {
    if (m_camera == camera) return;
    if (m_camera) m_camera->m_renderer = nullptr;
    if (camera && camera->m_renderer) camera->m_renderer->setCamera(nullptr);
    m_camera = camera;
    if (m_camera) m_camera->m_renderer = this;
}

IntRect Renderer::o_viewport() const {
    return m_config.viewport.empty() ? IntRect{0, 0, m_stage.width(), m_stage.height()} : m_config.viewport;
}

Affine Renderer::viewTransform() const {
    if (!m_camera) return Affine{};
    const Affine at = m_camera->node().worldTransform();
    const double z = m_camera->zoom();
    const IntRect vp = o_viewport();
    return Affine{z, 0, 0, z, vp.width / 2.0 - at.tx * z, vp.height / 2.0 - at.ty * z};
}

void Renderer::update() {
    if (!running() || !m_pointerKnown) return;
    o_hover(hitTest(m_pointerX, m_pointerY), m_pointerX, m_pointerY);
}

void Renderer::render() {
    if (!running()) return;
    m_list.clear();
    if (m_exclusive) {
        const Visit top{Affine{}, 1, 1, 1, 1, true, false, {}};
        o_collect(*m_exclusive, top);
    } else if (!m_camera || m_camera->active()) {
        const Visit top{viewTransform(), 1, 1, 1, 1, true, false, {}};
        o_collect(m_root, top);
    }
    o_draw(m_list);
}

void Renderer::o_collect(Node& node, const Visit& parent) {
    if (!node.m_active || !node.m_visible) return;
    if (m_camera && !m_camera->sees(node.m_cameraGroup)) return;
    if (node.m_drawHook) node.m_drawHook();
    Visit v{parent.m * node.localTransform(),
            parent.r * node.m_red,
            parent.g * node.m_green,
            parent.b * node.m_blue,
            parent.a * node.m_alpha,
            parent.drawn && node.m_alpha > 0,
            parent.clipped,
            parent.clip};
    if (node.m_clipRect) {
        IntRect box = o_screenBox(v.m, *node.m_clipRect);
        if (parent.clipped) {
            const std::int32_t x0 = std::max(box.x, parent.clip.x), y0 = std::max(box.y, parent.clip.y);
            const std::int32_t x1 = std::min(box.x + box.width, parent.clip.x + parent.clip.width);
            const std::int32_t y1 = std::min(box.y + box.height, parent.clip.y + parent.clip.height);
            box = IntRect{x0, y0, x1 - x0, y1 - y0};
        }
        if (box.empty()) return;
        v.clipped = true;
        v.clip = box;
    }
    if (v.drawn && node.m_texture) {
        if (node.m_isMesh) o_emitMesh(node, v);
        else o_emitSprite(node, v);
    }
    // By index: a draw hook may add children to its own node.
    for (std::size_t i = 0; i < node.m_children.size(); ++i) o_collect(*node.m_children[i], v);
}

namespace {

bool plain(double r, double g, double b, double a) {
    return r >= 0 && r <= 1 && g >= 0 && g <= 1 && b >= 0 && b <= 1 && a <= 1;
}

DrawBatch stateOf(const Node& node, const Texture& texture, bool clipped, const IntRect& clip) {
    DrawBatch s;
    s.page = texture.page().get();
    s.blend = node.blendMode();
    s.desaturate = node.desaturate();
    s.clipped = clipped;
    s.clip = clip;
    return s;
}

}  // namespace

void Renderer::o_emitSprite(const Node& node, const Visit& at) {
    const Texture& t = *node.m_texture;
    const IntRect& reg = t.region();
    if (reg.empty()) return;
    const double sf = t.scaleFactor();
    const double w = t.displayWidth(), h = t.displayHeight();
    const double x0 = -t.pivotX() * sf - w / 2, y0 = -t.pivotY() * sf - h / 2;
    const double x1 = x0 + w, y1 = y0 + h;
    const float pw = static_cast<float>(t.page()->width()), ph = static_cast<float>(t.page()->height());
    const float u0 = static_cast<float>(reg.x) / pw, u1 = static_cast<float>(reg.x + reg.width) / pw;
    const float v0 = static_cast<float>(reg.y) / ph, v1 = static_cast<float>(reg.y + reg.height) / ph;
    const Affine& m = at.m;
    const float r = static_cast<float>(at.r * at.a), g = static_cast<float>(at.g * at.a),
                b = static_cast<float>(at.b * at.a), a = static_cast<float>(at.a);
    const DrawVertex c0{static_cast<float>(m.applyX(x0, y0)), static_cast<float>(m.applyY(x0, y0)), u0, v0, r, g, b, a};
    const DrawVertex c1{static_cast<float>(m.applyX(x1, y0)), static_cast<float>(m.applyY(x1, y0)), u1, v0, r, g, b, a};
    const DrawVertex c2{static_cast<float>(m.applyX(x1, y1)), static_cast<float>(m.applyY(x1, y1)), u1, v1, r, g, b, a};
    const DrawVertex c3{static_cast<float>(m.applyX(x0, y1)), static_cast<float>(m.applyY(x0, y1)), u0, v1, r, g, b, a};
    DrawVertex* out = m_list.append(stateOf(node, t, at.clipped, at.clip), 6, plain(at.r, at.g, at.b, at.a));
    out[0] = c0;
    out[1] = c1;
    out[2] = c2;
    out[3] = c0;
    out[4] = c2;
    out[5] = c3;
}

void Renderer::o_emitMesh(const Node& node, const Visit& at) {
    const Texture& t = *node.m_texture;
    const std::size_t corners = node.m_meshVertices.size() / 2;
    if (corners == 0) return;
    const IntRect& reg = t.region();
    const double pw = t.page()->width(), ph = t.page()->height();
    const float r = static_cast<float>(at.r * at.a), g = static_cast<float>(at.g * at.a),
                b = static_cast<float>(at.b * at.a), a = static_cast<float>(at.a);
    DrawVertex* out = m_list.append(stateOf(node, t, at.clipped, at.clip), corners, plain(at.r, at.g, at.b, at.a));
    const float* xy = node.m_meshVertices.data();
    const float* uv = node.m_meshUvs.data();
    for (std::size_t i = 0; i < corners; ++i) {
        const double lx = xy[2 * i], ly = xy[2 * i + 1];
        out[i] = DrawVertex{static_cast<float>(at.m.applyX(lx, ly)),
                            static_cast<float>(at.m.applyY(lx, ly)),
                            static_cast<float>((reg.x + uv[2 * i] * reg.width) / pw),
                            static_cast<float>((reg.y + uv[2 * i + 1] * reg.height) / ph),
                            r, g, b, a};
    }
}

IntRect Renderer::o_screenBox(const Affine& m, const Rect& r) const {
    const double xs[4] = {m.applyX(r.x, r.y), m.applyX(r.x + r.width, r.y), m.applyX(r.x + r.width, r.y + r.height),
                          m.applyX(r.x, r.y + r.height)};
    const double ys[4] = {m.applyY(r.x, r.y), m.applyY(r.x + r.width, r.y), m.applyY(r.x + r.width, r.y + r.height),
                          m.applyY(r.x, r.y + r.height)};
    const IntRect vp = o_viewport();
    const double vw = vp.width, vh = vp.height;
    const double x0 = std::clamp(std::round(*std::min_element(xs, xs + 4)), 0.0, vw);
    const double x1 = std::clamp(std::round(*std::max_element(xs, xs + 4)), 0.0, vw);
    const double y0 = std::clamp(std::round(*std::min_element(ys, ys + 4)), 0.0, vh);
    const double y1 = std::clamp(std::round(*std::max_element(ys, ys + 4)), 0.0, vh);
    return IntRect{static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0), static_cast<std::int32_t>(x1 - x0),
                   static_cast<std::int32_t>(y1 - y0)};
}

Node* Renderer::hitTest(double stageX, double stageY) {
    if (m_exclusive) return nullptr;
    const IntRect vp = o_viewport();
    const double px = stageX - vp.x, py = stageY - vp.y;
    if (px < 0 || py < 0 || px >= vp.width || py >= vp.height) return nullptr;
    if (m_camera && !m_camera->active()) return nullptr;
    return o_hit(m_root, viewTransform(), px, py);
}

Node* Renderer::o_hit(Node& node, const Affine& parent, double px, double py) {
    if (!node.m_active || !node.m_visible) return nullptr;
    if (m_camera && !m_camera->sees(node.m_cameraGroup)) return nullptr;
    const Affine m = parent * node.localTransform();
    if (node.m_clipRect) {
        // Children lie inside the parent's clip, which was checked on the way down.
        const IntRect box = o_screenBox(m, *node.m_clipRect);
        if (px < box.x || py < box.y || px >= box.x + box.width || py >= box.y + box.height) return nullptr;
    }
    if (node.m_mouseChildren) {
        for (std::size_t i = node.m_children.size(); i-- > 0;)
            if (Node* hit = o_hit(*node.m_children[i], m, px, py)) return hit;
    }
    if (node.m_mouseEnabled && o_ownAreaHolds(node, m, px, py)) return &node;
    return nullptr;
}

namespace {

double cross(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool inTriangle(const float* t, double px, double py) {
    const double d0 = cross(t[0], t[1], t[2], t[3], px, py);
    const double d1 = cross(t[2], t[3], t[4], t[5], px, py);
    const double d2 = cross(t[4], t[5], t[0], t[1], px, py);
    const bool hasNeg = d0 < 0 || d1 < 0 || d2 < 0, hasPos = d0 > 0 || d1 > 0 || d2 > 0;
    return !(hasNeg && hasPos);
}

}  // namespace

bool Renderer::o_ownAreaHolds(const Node& node, const Affine& world, double px, double py) const {
    if (!node.m_hitArea && !node.m_texture) return false;
    Affine inv;
    // A zero scale flattens the node: it has no area.
    if (!world.invert(inv)) return false;
    const double lx = inv.applyX(px, py), ly = inv.applyY(px, py);
    if (node.m_hitArea) return node.m_hitArea->contains(lx, ly);
    if (node.m_isMesh) {
        for (std::size_t i = 0; i + 6 <= node.m_meshVertices.size(); i += 6)
            if (inTriangle(node.m_meshVertices.data() + i, lx, ly)) return true;
        return false;
    }
    const std::optional<Rect> picture = node.pictureRect();
    return picture && picture->contains(lx, ly);
}

Renderer::Watched Renderer::o_watch(Node* node) {
    if (!node) return {};
    return Watched{node, node->o_lifeToken()};
}

void Renderer::o_onInput(const StageEvent& e) {
    if (!running() || e.pointerId != 0) return;
    const bool down = e.type == StageEvent::MOUSE_DOWN, up = e.type == StageEvent::MOUSE_UP;
    if (!down && !up && e.type != StageEvent::MOUSE_MOVE) return;
    m_pointerKnown = true;
    m_pointerX = e.stageX;
    m_pointerY = e.stageY;
    Node* found = hitTest(e.stageX, e.stageY);
    o_hover(found, e.stageX, e.stageY);
    // A listener may have destroyed what was found.
    const Watched target = o_watch(found == m_hovered.get() ? found : nullptr);
    if (down) {
        m_pressed = target;
        o_dispatch(target.get(), NodeMouseEvent::Type::Down, e.stageX, e.stageY);
    } else if (up) {
        Node* pressed = m_pressed.get();
        m_pressed = {};
        o_dispatch(target.get(), NodeMouseEvent::Type::Up, e.stageX, e.stageY);
        if (pressed && pressed == target.get())
            o_dispatch(target.get(), NodeMouseEvent::Type::Click, e.stageX, e.stageY);
    }
}

void Renderer::o_hover(Node* target, double stageX, double stageY) {
    Node* old = m_hovered.get();
    if (old == target) return;
    m_hovered = o_watch(target);
    const Watched next = m_hovered;
    o_dispatch(old, NodeMouseEvent::Type::Out, stageX, stageY);
    o_dispatch(next.get(), NodeMouseEvent::Type::Over, stageX, stageY);
}

void Renderer::o_dispatch(Node* node, NodeMouseEvent::Type type, double stageX, double stageY) {
    if (!node || !node->m_signals) return;
    NodeMouseEvent e;
    e.type = type;
    e.target = node;
    e.stageX = stageX;
    e.stageY = stageY;
    Affine inv;
    if ((viewTransform() * node->worldTransform()).invert(inv)) {
        const IntRect vp = o_viewport();
        const double px = stageX - vp.x, py = stageY - vp.y;
        e.localX = inv.applyX(px, py);
        e.localY = inv.applyY(px, py);
    }
    Node::MouseSignals& s = *node->m_signals;
    switch (type) {
        case NodeMouseEvent::Type::Down: s.down.dispatch(e); break;
        case NodeMouseEvent::Type::Up: s.up.dispatch(e); break;
        case NodeMouseEvent::Type::Click: s.click.dispatch(e); break;
        case NodeMouseEvent::Type::Over: s.over.dispatch(e); break;
        case NodeMouseEvent::Type::Out: s.out.dispatch(e); break;
    }
}

}  // namespace morvi::platform
