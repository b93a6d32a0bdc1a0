#include "platform/render/Node.h"

#include <algorithm>

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    if (m_parent) m_parent->o_detach(*this);
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::tint(std::uint32_t rgb) {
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

void Node::addChild(Node& child) { addChildAt(child, m_children.size() - (child.m_parent == this ? 1 : 0)); }

void Node::addChildAt(Node& child, std::size_t index) {
    if (child.contains(*this)) throw IllegalOperationError("a node cannot be put inside itself");
    const std::size_t room = m_children.size() - (child.m_parent == this ? 1 : 0);
    if (index > room) throw IllegalOperationError("child index out of range");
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
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->localTransform() * m;
    return m;
}

void Node::removeMouseListeners() {
    if (!m_signals) return;
    for (MouseSignal* signal : {&m_signals->down, &m_signals->up, &m_signals->click, &m_signals->over, &m_signals->out})
        signal->removeAll();
}

Node::MouseSignals& Node::o_signals() {
    if (!m_signals) m_signals = std::make_unique<MouseSignals>();
    return *m_signals;
}

void Node::o_detach(Node& child) {
    auto it = std::find(m_children.begin(), m_children.end(), &child);
    if (it != m_children.end()) m_children.erase(it);
    child.m_parent = nullptr;
}

std::weak_ptr<void> Node::o_lifeToken() {
    if (!m_life) m_life = std::make_shared<char>(0);
    return m_life;
}

}  // namespace morvi::platform
