/*
 * Keeps the scene tree's two-way links in step, holds what a node shows, and measures it. Parents
 * and children point at each other with raw pointers, so every change to a child list comes with a
 * change to m_parent. addChild, moveToFront and moveToBack all end in addChildAt, which takes the
 * child out of its old parent through o_detach before inserting it. Measuring combines a walk up
 * the parents (worldTransform) with a walk down the children that joins up each shown node's
 * pictureRect.
 */
#include "platform/render/Node.h"

#include <algorithm>

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // Both directions must be unlinked here, or the parent's list and the children's m_parent
    // would point at freed memory. The children themselves are not deleted.
    if (m_parent) m_parent->o_detach(*this);
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::tint(std::uint32_t rgb) {
    // 0xFF8000 gives red 1, green 128 / 255, about 0.502, and blue 0.
    m_red = ((rgb >> 16) & 0xFF) / 255.0;
    m_green = ((rgb >> 8) & 0xFF) / 255.0;
    m_blue = (rgb & 0xFF) / 255.0;
}

void Node::resetColor() { m_red = m_green = m_blue = m_alpha = 1; }

void Node::texture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    m_isMesh = false;
    m_meshVertices.clear();
    m_meshUvs.clear();
}

void Node::mesh(std::shared_ptr<Texture> texture, std::vector<float> vertices, std::vector<float> uvs) {
    // Six floats make a triangle, so 12 and 12 pass as two triangles, while 8 and 8 pair up but
    // fail. Empty lists pass and show nothing. The check comes before any assignment, so a throw
    // leaves the old picture in place.
    if (vertices.size() != uvs.size() || vertices.size() % 6 != 0)
        throw IllegalOperationError("mesh needs x, y and u, v for every corner of whole triangles");
    m_texture = std::move(texture);
    m_isMesh = true;
    m_meshVertices = std::move(vertices);
    m_meshUvs = std::move(uvs);
}

Node* Node::getChildAt(std::size_t index) const {
    if (index >= m_children.size()) throw IllegalOperationError("child index out of range");
    return m_children[index];
}

// The index is the count without the child itself: with three children, one of them this child, it
// is 2.
void Node::addChild(Node& child) { addChildAt(child, m_children.size() - (child.m_parent == this ? 1 : 0)); }

void Node::addChildAt(Node& child, std::size_t index) {
    // A loop in the parent links would keep worldTransform and contains walking for ever. The test
    // also catches child being this node.
    if (child.contains(*this)) throw IllegalOperationError("a node cannot be put inside itself");
    // Both checks run before the child is detached, so a throw leaves the tree as it was.
    const std::size_t room = m_children.size() - (child.m_parent == this ? 1 : 0);
    if (index > room) throw IllegalOperationError("child index out of range");
    // Detaching first makes index count the remaining children: in A, B, C, moving A to 2 leaves
    // B, C and then gives B, C, A.
    if (child.m_parent) child.m_parent->o_detach(child);
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child.m_parent = this;
}

bool Node::removeChild(Node& child) {
    if (child.m_parent != this) return false;
    o_detach(child);
    return true;
}

void Node::removeChildren() {
    for (Node* child : m_children) child->m_parent = nullptr;
    m_children.clear();
}

void Node::moveToFront() {
    // This node is in the list, so the size is at least 1, and size - 1 is the end once it has
    // left.
    if (m_parent) m_parent->addChildAt(*this, m_parent->m_children.size() - 1);
}

void Node::moveToBack() {
    if (m_parent) m_parent->addChildAt(*this, 0);
}

bool Node::contains(const Node& node) const {
    for (const Node* n = &node; n; n = n->m_parent)
        if (n == this) return true;
    return false;
}

Affine Node::worldTransform() const {
    Affine m = localTransform();
    // Each parent goes on the left, so the node's own transform applies first and the topmost one
    // last.
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->localTransform() * m;
    return m;
}

std::optional<Rect> Node::pictureRect() const {
    if (!m_texture) return std::nullopt;
    if (m_isMesh) {
        if (m_meshVertices.size() < 2) return std::nullopt;
        double x0 = m_meshVertices[0], y0 = m_meshVertices[1], x1 = x0, y1 = y0;
        for (std::size_t i = 0; i + 1 < m_meshVertices.size(); i += 2) {
            x0 = std::min<double>(x0, m_meshVertices[i]);
            x1 = std::max<double>(x1, m_meshVertices[i]);
            y0 = std::min<double>(y0, m_meshVertices[i + 1]);
            y1 = std::max<double>(y1, m_meshVertices[i + 1]);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    }
    const Texture& t = *m_texture;
    const double sf = t.scaleFactor();
    const double w = t.displayWidth(), h = t.displayHeight();
    if (w <= 0 || h <= 0) return std::nullopt;
    // The picture is centred on the origin, then shifted by the scaled pivot: width 100, pivot 10
    // and scale factor 0.5 give a left edge of -5 - 50 = -55.
    return Rect{-t.pivotX() * sf - w / 2, -t.pivotY() * sf - h / 2, w, h};
}

namespace {

// The box stays empty until the first corner arrives, so the origin is not drawn in by mistake.
// All four corners are mapped because a rotation can make any of them the outermost.
void growBounds(const Node& node, const Affine& toSpace, std::optional<Rect>& box) {
    if (!node.visible() || !node.active() || node.alpha() <= 0) return;
    const Affine m = toSpace * node.localTransform();
    if (const std::optional<Rect> own = node.pictureRect()) {
        const double xs[] = {own->x, own->x + own->width};
        const double ys[] = {own->y, own->y + own->height};
        for (double x : xs) {
            for (double y : ys) {
                const double px = m.applyX(x, y), py = m.applyY(x, y);
                if (!box) {
                    box = Rect{px, py, 0, 0};
                    continue;
                }
                // The far edges are taken before x and y move, since width and height are relative
                // to the old corner.
                const double right = std::max(box->x + box->width, px), bottom = std::max(box->y + box->height, py);
                box->x = std::min(box->x, px);
                box->y = std::min(box->y, py);
                box->width = right - box->x;
                box->height = bottom - box->y;
            }
        }
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) growBounds(*node.getChildAt(i), m, box);
}

}  // namespace

std::optional<Rect> Node::drawnBounds(const Node* space) const {
    // The transform from this node's parent frame into space's frame.
    Affine toSpace;
    if (m_parent) {
        Affine parentWorld = m_parent->worldTransform();
        if (space) {
            Affine inverse;
            if (!space->worldTransform().invert(inverse)) return std::nullopt;
            parentWorld = inverse * parentWorld;
        }
        toSpace = parentWorld;
    }
    std::optional<Rect> box;
    growBounds(*this, toSpace, box);
    return box;
}

void Node::removeMouseListeners() {
    if (!m_signals) return;
    for (MouseSignal* signal : {&m_signals->down, &m_signals->up, &m_signals->click, &m_signals->over, &m_signals->out})
        signal->removeAll();
}

Node::MouseSignals& Node::o_signals() {
    // Made on first access, so a node nobody listens to carries no signals and the renderer can
    // skip it.
    if (!m_signals) m_signals = std::make_unique<MouseSignals>();
    return *m_signals;
}

void Node::o_detach(Node& child) {
    auto it = std::find(m_children.begin(), m_children.end(), &child);
    if (it != m_children.end()) m_children.erase(it);
    child.m_parent = nullptr;
}

std::weak_ptr<void> Node::o_lifeToken() {
    // The token's value means nothing; it expires with the node, which lets a holder of the weak
    // pointer notice the node's end.
    if (!m_life) m_life = std::make_shared<char>(0);
    return m_life;
}

}  // namespace morvi::platform
