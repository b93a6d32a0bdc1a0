/*
 * Turns the node tree into a draw list each frame and routes the stage's pointer to the nodes.
 * render() walks the tree through o_collect, which hands transform, colour and clip down in a
 * Visit and lets o_emitSprite and o_emitMesh append vertices to m_list; o_draw then receives that
 * list. Pointer events pass from o_onInput through hitTest and o_hover to o_dispatch, and share
 * viewTransform and o_screenBox with drawing, so hits line up with the picture. start() comes
 * first: drawing, hover updates and input return early unless running() holds.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::platform {

// What a node hands down to its children. Each node builds its own from its parent's, so siblings
// do not affect one another. clip counts only while clipped is true.
struct Renderer::Visit {
    Affine m;  // local to viewport pixels
    double r, g, b, a;
    bool drawn;  // no alpha of 0 or less on the way down
    bool clipped;
    IntRect clip;
};

Renderer::Renderer(Stage& stage) : m_stage(stage) {
    // Connected from construction on; events that arrive before the renderer runs are dropped by
    // the check in o_onInput.
    m_inputSlot = m_stage.inputCapture().connect([this](const StageEvent& e) { o_onInput(e); });
}

Renderer::~Renderer() {
    // The camera points back at its renderer, and that pointer must not outlive this object.
    if (m_camera) m_camera->m_renderer = nullptr;
}

// Reports its outcome through initialised or failed before it returns, so listeners must be
// connected beforehand. m_started is set before the attempt, so a second call throws even after a
// failed one.
void Renderer::start(const RendererConfig& config) {
    if (m_started) throw IllegalOperationError("renderer already started");
    m_config = config;
    // An empty viewport means the whole stage; it can still be empty afterwards if the stage
    // itself has no size, which is reported as a failure.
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
    // Only the first failure is logged and dispatched.
    if (m_failed) return;
    m_failed = true;
    debugLog("renderer", "%s", reason.c_str());
    failed.dispatch(reason);
}

void Renderer::setCamera(Camera* camera) {
    if (m_camera == camera) return;
    if (m_camera) m_camera->m_renderer = nullptr;
    // A camera serves one renderer at a time. Going through the other renderer's setCamera clears
    // both ends of the old link before the new one is made.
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
    // Puts the camera's position at the viewport's centre: with a width of 800, the camera at x
    // 100 and zoom 2, the offset is 400 - 200 = 200, so world x 100 lands at 400. Only the
    // position of the camera's node is used, not its rotation or scale.
    return Affine{z, 0, 0, z, vp.width / 2.0 - at.tx * z, vp.height / 2.0 - at.ty * z};
}

// Tests the last known pointer position again, because nodes can move, appear or vanish under a
// pointer that stays still.
void Renderer::update() {
    if (!running() || !m_pointerKnown) return;
    o_hover(hitTest(m_pointerX, m_pointerY), m_pointerX, m_pointerY);
}

void Renderer::render() {
    if (!running()) return;
    m_list.clear();
    // An exclusive node replaces the root and is placed straight in viewport pixels, without the
    // camera's transform, though the camera's group test in o_collect still applies. With an
    // inactive camera and no exclusive node the list stays empty, but o_draw is still called.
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
    // The active and visible checks are already past, so a hook that hides its own node takes
    // effect on the next walk.
    if (node.m_drawHook) node.m_drawHook();
    // drawn is carried apart from the alpha product because two negative alphas multiply to a
    // positive one: -0.5 * -1 = 0.5 would otherwise show. Undrawn nodes are still walked, so the
    // hooks below them run.
    Visit v{parent.m * node.localTransform(),
            parent.r * node.m_red,
            parent.g * node.m_green,
            parent.b * node.m_blue,
            parent.a * node.m_alpha,
            parent.drawn && node.m_alpha > 0,
            parent.clipped,
            parent.clip};
    if (node.m_clipRect) {
        // Nested clips intersect. Spans 0 to 100 and 150 to 200 give x0 = 150 and x1 = 100, a
        // width of -50, which counts as empty and ends the walk for this node and its children.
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
    // The node goes into the list before its children, which puts them on top of it.
    if (v.drawn && node.m_texture) {
        if (node.m_isMesh) o_emitMesh(node, v);
        else o_emitSprite(node, v);
    }
    // By index: a draw hook may add children to its own node.
    for (std::size_t i = 0; i < node.m_children.size(); ++i) o_collect(*node.m_children[i], v);
}

namespace {

// Red, green and blue multipliers within 0 and 1. An alpha above 1 needs no
// clamping of ours: the GPU clamps what the shader gives to 1 before it
// blends, and the premultiplied colour stays within the alpha.
bool plain(double r, double g, double b) {
    return r >= 0 && r <= 1 && g >= 0 && g <= 1 && b >= 0 && b <= 1;
}

// Exact comparison is enough, since a product of ones stays exactly 1.
bool white(double r, double g, double b, double a) { return r == 1 && g == 1 && b == 1 && a == 1; }

DrawBatch stateOf(const Node& node, const Texture& texture, double r, double g, double b, double a, bool clipped,
                  const IntRect& clip) {
    DrawBatch s;
    // The batch takes a plain pointer, so the page has to stay alive until o_draw is done with the
    // list.
    s.page = texture.page().get();
    s.blend = node.blendMode();
    s.desaturate = node.desaturate();
    s.plainColour = plain(r, g, b);
    // An opaque picture laid over at full alpha covers what lies below: the
    // same pixels come out without blending, which the GPU fills faster.
    if (s.blend == BlendMode::Normal && s.plainColour && a >= 1 && texture.opaque()) s.blend = BlendMode::None;
    s.clipped = clipped;
    s.clip = clip;
    return s;
}

// A rectangle of a sprite: local corners and the page coordinates there.
struct Quad {
    double x0, y0, x1, y1;
    double u0, v0, u1, v1;
};

// One axis of an upright sprite: its local edges a0, a1 (texture coordinates
// t0, t1) land at scale * a + offset on the screen. Cuts them to the screen
// span lo to hi; false when nothing of them is inside it.
bool cutToSpan(double scale, double offset, double lo, double hi, double& a0, double& a1, double& t0, double& t1) {
    const double p0 = scale * a0 + offset, p1 = scale * a1 + offset;
    // A negative scale mirrors the sprite and puts p0 beyond p1, so the edges are sorted for the
    // tests. A sprite that merely touches the span counts as outside.
    const double low = std::min(p0, p1), high = std::max(p0, p1);
    if (high <= lo || low >= hi) return false;
    if (low >= lo && high <= hi) return true;  // wholly inside: drawn as it is
    // p1 - p0 is not zero here: a flat span has either been rejected or returned as wholly inside.
    // Example: scale 2, offset -20 and edges 0 to 50 land at -20 to 80; cut to 0 to 60, the
    // fractions are 0.2 and 0.8, so the edges become 10 and 40 and texture coordinates 0 to 1
    // become 0.2 to 0.8.
    const double f0 = (std::clamp(p0, lo, hi) - p0) / (p1 - p0), f1 = (std::clamp(p1, lo, hi) - p0) / (p1 - p0);
    const double cutA0 = a0 + (a1 - a0) * f0, cutA1 = a0 + (a1 - a0) * f1;
    const double cutT0 = t0 + (t1 - t0) * f0, cutT1 = t0 + (t1 - t0) * f1;
    a0 = cutA0;
    a1 = cutA1;
    t0 = cutT0;
    t1 = cutT1;
    return true;
}

// Cuts an upright quad to what can be seen, so that no pixel past the
// viewport (or the clip) is ever sent; false for one wholly outside. The cut
// keeps each pixel's texture coordinate, so what is drawn looks the same.
bool cutToReach(const Affine& m, const Rect& reach, Quad& q) {
    // Reads only the scale and offset of each axis, so it holds only for a transform whose b and c
    // are 0. After a false result q may be half cut and must be dropped.
    return cutToSpan(m.a, m.tx, reach.x, reach.x + reach.width, q.x0, q.x1, q.u0, q.u1) &&
           cutToSpan(m.d, m.ty, reach.y, reach.y + reach.height, q.y0, q.y1, q.v0, q.v1);
}

// Needs at least one point. It compares bounding boxes only, so a turned shape whose box meets the
// reach is kept even if the shape itself misses it.
bool boxMisses(const double* xs, const double* ys, std::size_t n, const Rect& reach) {
    const double x0 = *std::min_element(xs, xs + n), x1 = *std::max_element(xs, xs + n);
    const double y0 = *std::min_element(ys, ys + n), y1 = *std::max_element(ys, ys + n);
    return x1 <= reach.x || x0 >= reach.x + reach.width || y1 <= reach.y || y0 >= reach.y + reach.height;
}

// Upright sprites at least this large on the screen (pixels) are drawn cell
// by cell of their page's coverage.
constexpr double CELLED_AREA = 96.0 * 96.0;

// The vertex colour: multipliers times alpha, and alpha.
struct Colour {
    float r, g, b, a;
};

void appendQuad(DrawList& list, const DrawBatch& state, bool whiteColour, const Affine& m, const Colour& c,
                const Quad& q) {
    const float u0 = static_cast<float>(q.u0), u1 = static_cast<float>(q.u1);
    const float v0 = static_cast<float>(q.v0), v1 = static_cast<float>(q.v1);
    const float r = c.r, g = c.g, b = c.b, a = c.a;
    const DrawVertex c0{static_cast<float>(m.applyX(q.x0, q.y0)), static_cast<float>(m.applyY(q.x0, q.y0)), u0, v0, r, g, b, a};
    const DrawVertex c1{static_cast<float>(m.applyX(q.x1, q.y0)), static_cast<float>(m.applyY(q.x1, q.y0)), u1, v0, r, g, b, a};
    const DrawVertex c2{static_cast<float>(m.applyX(q.x1, q.y1)), static_cast<float>(m.applyY(q.x1, q.y1)), u1, v1, r, g, b, a};
    const DrawVertex c3{static_cast<float>(m.applyX(q.x0, q.y1)), static_cast<float>(m.applyY(q.x0, q.y1)), u0, v1, r, g, b, a};
    // Two triangles, c0 c1 c2 and c0 c2 c3, share the diagonal from c0 to c2.
    DrawVertex* out = list.append(state, 6, whiteColour);
    out[0] = c0;
    out[1] = c1;
    out[2] = c2;
    out[3] = c0;
    out[4] = c2;
    out[5] = c3;
}

// A large upright sprite, by the cells of its page's coverage: empty cells
// left out, solid ones without blending where the whole sprite could go so.
void emitCells(DrawList& list, const DrawBatch& state, bool whiteColour, const Affine& m, const Colour& colour,
               const Rect& reach, const Texture& t, const Quad& whole, const PageCoverage& cover) {
    using Cell = PageCoverage::Cell;
    const IntRect& reg = t.region();
    constexpr std::int32_t C = PageCoverage::CELL;
    // The - 1 finds the last texel inside the region: x 0 and width 32 end at texel 31, in cell 1,
    // not in cell 2. A region at x 20 with width 30 meets cells 1 to 3.
    const std::int32_t c0 = reg.x / C, c1 = (reg.x + reg.width - 1) / C;  // the page's cells the region meets
    const std::int32_t r0 = reg.y / C, r1 = (reg.y + reg.height - 1) / C;
    // Solid cells go without blending where the whole sprite could.
    const bool solidAlone = state.blend == BlendMode::Normal && state.plainColour && colour.a >= 1;
    // When solid cells may not skip blending they are counted as mixed, so they merge with their
    // mixed neighbours into larger rectangles and the solid pass finds nothing.
    auto kind = [&](std::int32_t c, std::int32_t r) {
        const Cell cell = cover.at(c, r);
        return cell == Cell::Solid && !solidAlone ? Cell::Mixed : cell;
    };
    // A page texel edge, in local units and page coordinates.
    auto xAt = [&](std::int32_t texel) {
        // Neighbouring rectangles get their shared edge from the same texel and so the same value,
        // which leaves no gap between them before cutting.
        return whole.x0 + (whole.x1 - whole.x0) * (texel - reg.x) / reg.width;
    };
    auto yAt = [&](std::int32_t texel) {
        return whole.y0 + (whole.y1 - whole.y0) * (texel - reg.y) / reg.height;
    };
    // Kept as doubles so that left / pw and the like are fractions, not integer divisions.
    const double pw = t.page()->width(), ph = t.page()->height();
    DrawBatch solid = state;
    solid.blend = BlendMode::None;
    // Rectangles of cells of one kind: runs along a row of cells, carried
    // down while the rows below repeat them; solid ones first, into a batch
    // of their own, then the rest (they never overlap, so the order within
    // the sprite does not show).
    for (const Cell pass : {Cell::Solid, Cell::Mixed}) {
        // A band is emitted only at its last row. If rows 0 to 2 are alike and row 3 differs, rows
        // 0 and 1 are passed over, row 2 emits 0 to 2, and bandTop moves to 3. The last row always
        // closes its band.
        std::int32_t bandTop = r0;
        for (std::int32_t r = r0; r <= r1; ++r) {
            const bool last = r == r1;
            bool repeats = !last;
            for (std::int32_t c = c0; repeats && c <= c1; ++c) repeats = kind(c, r) == kind(c, r + 1);
            if (repeats) continue;
            // The outer cells can reach past the region, so the edges are clamped to it; otherwise
            // neighbouring pictures on the page would show.
            const std::int32_t top = std::max(reg.y, bandTop * C), bottom = std::min(reg.y + reg.height, (r + 1) * C);
            for (std::int32_t c = c0; c <= c1;) {
                const Cell k = kind(c, r);
                std::int32_t end = c + 1;
                while (end <= c1 && kind(end, r) == k) ++end;
                // Runs of empty cells match neither pass, which is how they are left out.
                if (k == pass) {
                    const std::int32_t left = std::max(reg.x, c * C), right = std::min(reg.x + reg.width, end * C);
                    Quad q{xAt(left), yAt(top), xAt(right), yAt(bottom), left / pw, top / ph, right / pw, bottom / ph};
                    if (cutToReach(m, reach, q)) appendQuad(list, pass == Cell::Solid ? solid : state, whiteColour, m, colour, q);
                }
                c = end;
            }
            bandTop = r + 1;
        }
    }
}

}  // namespace

// The visible area in viewport pixels, counted from 0 whatever the viewport's place on the stage.
// A clip is already held within the viewport by o_screenBox.
Rect Renderer::o_reach(const Visit& at) const {
    if (at.clipped) return Rect{double(at.clip.x), double(at.clip.y), double(at.clip.width), double(at.clip.height)};
    const IntRect vp = o_viewport();
    return Rect{0, 0, double(vp.width), double(vp.height)};
}

void Renderer::o_emitSprite(const Node& node, const Visit& at) {
    const Texture& t = *node.m_texture;
    const IntRect& reg = t.region();
    // Also keeps emitCells from dividing by a region width or height of 0.
    if (reg.empty()) return;
    const double sf = t.scaleFactor();
    const double w = t.displayWidth(), h = t.displayHeight();
    // The same placement as Node::pictureRect, which taps are tested against; the two have to
    // change together.
    const double x0 = -t.pivotX() * sf - w / 2, y0 = -t.pivotY() * sf - h / 2;
    const double pw = t.page()->width(), ph = t.page()->height();
    // On a page 256 wide, a region at x 64 with width 32 gives u from 0.25 to 0.375.
    Quad q{x0, y0, x0 + w, y0 + h, reg.x / pw, reg.y / ph, (reg.x + reg.width) / pw, (reg.y + reg.height) / ph};
    const Affine& m = at.m;
    const Rect reach = o_reach(at);
    const DrawBatch state = stateOf(node, t, at.r, at.g, at.b, at.a, at.clipped, at.clip);
    const bool whiteColour = white(at.r, at.g, at.b, at.a);
    // Colour is premultiplied: red 1 at alpha 0.5 goes out as 0.5.
    const Colour colour{static_cast<float>(at.r * at.a), static_cast<float>(at.g * at.a),
                        static_cast<float>(at.b * at.a), static_cast<float>(at.a)};
    // A turned or skewed sprite cannot be cut axis by axis, so it is sent whole or, when its
    // corner box misses the reach, not at all.
    if (m.b != 0 || m.c != 0) {
        const double xs[4] = {m.applyX(q.x0, q.y0), m.applyX(q.x1, q.y0), m.applyX(q.x1, q.y1), m.applyX(q.x0, q.y1)};
        const double ys[4] = {m.applyY(q.x0, q.y0), m.applyY(q.x1, q.y0), m.applyY(q.x1, q.y1), m.applyY(q.x0, q.y1)};
        if (!boxMisses(xs, ys, 4, reach)) appendQuad(m_list, state, whiteColour, m, colour, q);
        return;
    }
    const PageCoverage* cover = t.page()->coverage();
    // Splitting pays only where blending would happen and the sprite is large: 200 by 40 pixels is
    // 8000, below 9216, and stays one quad. std::abs covers mirrored sprites, whose product is
    // negative.
    if (cover && state.blend != BlendMode::None && std::abs(m.a * w * m.d * h) >= CELLED_AREA) {
        emitCells(m_list, state, whiteColour, m, colour, reach, t, q, *cover);
        return;
    }
    if (cutToReach(m, reach, q)) appendQuad(m_list, state, whiteColour, m, colour, q);
}

void Renderer::o_emitMesh(const Node& node, const Visit& at) {
    const Texture& t = *node.m_texture;
    const std::size_t corners = node.m_meshVertices.size() / 2;
    if (corners == 0) return;
    const float* xy = node.m_meshVertices.data();
    // Member buffers are reused from mesh to mesh to save allocations. Each corner is transformed
    // once, for the reach test and for the vertices.
    m_meshX.resize(corners);
    m_meshY.resize(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        m_meshX[i] = at.m.applyX(xy[2 * i], xy[2 * i + 1]);
        m_meshY[i] = at.m.applyY(xy[2 * i], xy[2 * i + 1]);
    }
    // Tested before append, so a mesh out of reach leaves no vertices in the list.
    if (boxMisses(m_meshX.data(), m_meshY.data(), corners, o_reach(at))) return;
    const IntRect& reg = t.region();
    const double pw = t.page()->width(), ph = t.page()->height();
    const float r = static_cast<float>(at.r * at.a), g = static_cast<float>(at.g * at.a),
                b = static_cast<float>(at.b * at.a), a = static_cast<float>(at.a);
    DrawVertex* out = m_list.append(stateOf(node, t, at.r, at.g, at.b, at.a, at.clipped, at.clip), corners,
                                    white(at.r, at.g, at.b, at.a));
    const float* uv = node.m_meshUvs.data();
    for (std::size_t i = 0; i < corners; ++i) {
        // Mesh uvs span the region, not the page: u 0.5 in a region at x 64 with width 32 on a
        // page 256 wide becomes 80 / 256 = 0.3125.
        out[i] = DrawVertex{static_cast<float>(m_meshX[i]),
                            static_cast<float>(m_meshY[i]),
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
    // Edges are rounded to whole pixels and clamped to the viewport, so 10.4 to 20.6 becomes 10 to
    // 21. Clamping before the cast keeps large values within the integer range, and a box wholly
    // outside collapses: -50 to -10 gives 0 to 0, width 0.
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
    // From stage to viewport pixels. The far edges are excluded: a viewport 800 wide holds 0 up to
    // but not including 800.
    const double px = stageX - vp.x, py = stageY - vp.y;
    if (px < 0 || py < 0 || px >= vp.width || py >= vp.height) return nullptr;
    if (m_camera && !m_camera->active()) return nullptr;
    return o_hit(m_root, viewTransform(), px, py);
}

// Makes the same active, visible, camera and clip checks as o_collect, so that what is not shown
// for those reasons cannot be hit. Alpha is not looked at.
Node* Renderer::o_hit(Node& node, const Affine& parent, double px, double py) {
    if (!node.m_active || !node.m_visible) return nullptr;
    if (m_camera && !m_camera->sees(node.m_cameraGroup)) return nullptr;
    const Affine m = parent * node.localTransform();
    if (node.m_clipRect) {
        // Children lie inside the parent's clip, which was checked on the way down.
        const IntRect box = o_screenBox(m, *node.m_clipRect);
        if (px < box.x || py < box.y || px >= box.x + box.width || py >= box.y + box.height) return nullptr;
    }
    // Children are tried last to first, and before the node itself, the reverse of drawing order,
    // so the topmost one wins. With mouseChildren off the whole subtree is passed over and only
    // the node can be hit.
    if (node.m_mouseChildren) {
        for (std::size_t i = node.m_children.size(); i-- > 0;)
            if (Node* hit = o_hit(*node.m_children[i], m, px, py)) return hit;
    }
    if (node.m_mouseEnabled && o_ownAreaHolds(node, m, px, py)) return &node;
    return nullptr;
}

namespace {

double cross(double ax, double ay, double bx, double by, double px, double py) {
    // The sign tells on which side of the line from a to b the point lies; 0 means on it.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool inTriangle(const float* t, double px, double py) {
    const double d0 = cross(t[0], t[1], t[2], t[3], px, py);
    const double d1 = cross(t[2], t[3], t[4], t[5], px, py);
    const double d2 = cross(t[4], t[5], t[0], t[1], px, py);
    // Only mixed signs put the point outside, so both windings work and a point on an edge counts
    // as inside.
    const bool hasNeg = d0 < 0 || d1 < 0 || d2 < 0, hasPos = d0 > 0 || d1 > 0 || d2 > 0;
    return !(hasNeg && hasPos);
}

}  // namespace

bool Renderer::o_ownAreaHolds(const Node& node, const Affine& world, double px, double py) const {
    if (!node.m_hitArea && !node.m_texture) return false;
    Affine inv;
    // A zero scale flattens the node: it has no area.
    if (!world.invert(inv)) return false;
    // The point is brought into the node's frame, so rotated or mirrored nodes need no special
    // case. A hit area is then asked first and decides alone.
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

// Pairs the pointer with the node's life token, so a node destroyed between events can be told
// from a live one.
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
    // Hover is settled first, so a node gets Over before Down. From here found may point at a
    // destroyed node: it is only compared by address, and used only if it is still the hovered
    // one.
    o_hover(found, e.stageX, e.stageY);
    // A listener may have destroyed what was found.
    const Watched target = o_watch(found == m_hovered.get() ? found : nullptr);
    if (down) {
        m_pressed = target;
        o_dispatch(target.get(), NodeMouseEvent::Type::Down, e.stageX, e.stageY);
    } else if (up) {
        // The press is cleared before any listener runs. Pressing on A and releasing on B gives B
        // an Up but no Click. target.get() is read again after Up, whose listeners may have
        // destroyed the node.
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
    // m_hovered is updated before any dispatch, so a listener that triggers another hover update
    // compares against the new state. The copy in next keeps this call's target apart from such
    // changes, and is asked again after Out, whose listeners may destroy it.
    m_hovered = o_watch(target);
    const Watched next = m_hovered;
    o_dispatch(old, NodeMouseEvent::Type::Out, stageX, stageY);
    o_dispatch(next.get(), NodeMouseEvent::Type::Over, stageX, stageY);
}

void Renderer::o_dispatch(Node* node, NodeMouseEvent::Type type, double stageX, double stageY) {
    // Without signals nobody is listening, and the transforms need not be worked out.
    if (!node || !node->m_signals) return;
    NodeMouseEvent e;
    e.type = type;
    e.target = node;
    e.stageX = stageX;
    e.stageY = stageY;
    Affine inv;
    // Undoes the view and the node's transforms together. If they cannot be inverted, as with a
    // zero scale, the event still goes out with localX and localY left at 0.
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
