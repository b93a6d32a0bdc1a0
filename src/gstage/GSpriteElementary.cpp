/*
 * A display node that keeps its own scale, size and registration point beside the values the
 * renderer node holds. The node's scale is the sprite's scale times m_offsetScale, so both scale
 * setters go through that product. The registration point is remembered here and written onto each
 * texture that is set, and _clean returns the whole state to its defaults for the next user from
 * the pool.
 */
#include "gstage/GSpriteElementary.h"

#include "gstage/GTexture.h"

namespace morvi::gstage {

GSpriteElementary::GSpriteElementary() {
    mouseEnabled(false);
    mouseChildren(false);
}

GSpriteElementary::~GSpriteElementary() = default;

void GSpriteElementary::_setTexture(std::shared_ptr<platform::Texture> gTexture) {
    texture(std::move(gTexture));
    const auto& t = texture();
    // 0.5 is exact in binary and is the value _clean restores, so comparing with == is reliable
    // here.
    if (!t || (m_registrationX == 0.5 && m_registrationY == 0.5)) return;
    GTexture::_setRegistrationPoint(*t, m_registrationX, m_registrationY);
    m_storedWidth = GTexture::_originalWidth(*t);
    m_storedHeight = GTexture::_originalHeight(*t);
}

// Writes the point onto the texture itself, so whatever shares that texture sees it too. Without a
// texture the point is only remembered, for _setTexture to apply.
void GSpriteElementary::_setPivotOnTextureByPercent(double regX, double regY) {
    if (const auto& t = texture()) GTexture::_setRegistrationPoint(*t, regX, regY);
    m_registrationX = regX;
    m_registrationY = regY;
}

void GSpriteElementary::_setOffsetScale(double offsetScale) {
    m_offsetScale = offsetScale;
    // Passing the stored scales through the setters again applies the new factor: scale 2 with
    // offset 0.5 gives the node 1, while m_scaleX stays 2.
    scaleX(m_scaleX);
    scaleY(m_scaleY);
}

void GSpriteElementary::scaleX(double value) {
    m_scaleX = value;
    Node::scaleX(value * m_offsetScale);
}

void GSpriteElementary::scaleY(double value) {
    m_scaleY = value;
    Node::scaleY(value * m_offsetScale);
}

void GSpriteElementary::_setScale(double sX, double sY) {
    scaleX(sX);
    scaleY(sY);
}

double GSpriteElementary::_width() const { return texture() ? m_storedWidth : 0; }

void GSpriteElementary::_width(double value) {
    m_storedWidth = value;
    // A texture without pixels has no size to stretch.
    if (const auto& t = texture(); t && t->displayWidth() > 0) Node::scaleX(value * m_offsetScale / t->displayWidth());
}

double GSpriteElementary::_height() const { return texture() ? m_storedHeight : 0; }

void GSpriteElementary::_height(double value) {
    m_storedHeight = value;
    if (const auto& t = texture(); t && t->displayHeight() > 0)
        Node::scaleY(value * m_offsetScale / t->displayHeight());
}

void GSpriteElementary::_setColor(std::uint32_t color) { tint(color); }

// Only null or not null matters; the filter's kind is not read.
void GSpriteElementary::_filter(const GFilter* gFilter) { desaturate(gFilter != nullptr); }

void GSpriteElementary::_clean() {
    resetColor();
    blendMode(platform::BlendMode::Normal);
    Node::rotation(0);
    Node::alpha(1);
    Node::x(0);
    Node::y(0);
    // Set on Node directly, because the sprite's own setter would still multiply by the old
    // m_offsetScale, which is reset further down.
    Node::scaleX(1);
    Node::scaleY(1);
    visible(true);
    active(true);
    m_registrationX = 0.5;
    m_registrationY = 0.5;
    texture(nullptr);
    desaturate(false);
    clipRect(std::nullopt);
    hitArea(std::nullopt);
    m_storedWidth = 0;
    m_storedHeight = 0;
    m_offsetScale = 1;
    m_scaleX = 1;
    m_scaleY = 1;
    mouseEnabled(false);
    mouseChildren(false);
    // Whoever took it from the pool may have left listeners on it.
    removeMouseListeners();
}

// Unlike _clean, it leaves transform and colour alone and takes the node out of the display tree.
void GSpriteElementary::dispose() {
    texture(nullptr);
    if (parent()) parent()->removeChild(*this);
    removeChildren();
}

}  // namespace morvi::gstage
