/*
 * Builds a six-corner mesh over the texture and bends it from the draw hook. m_restingVertices
 * keeps the unbent corners, and o_sway works out each shift from them, so the picture never
 * drifts. _setTexture has to come first, since without a texture o_sway returns before the phase
 * moves.
 */
#include "gstage/Plane.h"

#include <cmath>

#include "gstage/GTexture.h"

namespace morvi::gstage {

namespace {

// The corners on the top edge: (0, 0), (w, 0) of the first triangle and
// (w, 0) of the second.
constexpr std::size_t TOP_CORNERS[] = {0, 1, 3};

}  // namespace

Plane::Plane(const std::function<double()>& random) : _iterator(random() * 3.14) {
    mouseEnabled(false);
    mouseChildren(false);
    drawHook([this] { o_sway(); });
}

Plane::~Plane() = default;

void Plane::_setTexture(std::shared_ptr<platform::Texture> gTexture) {
    m_texture = std::move(gTexture);
    if (!m_texture) {
        texture(nullptr);
        m_restingVertices.clear();
        return;
    }
    const double w = GTexture::_originalWidth(*m_texture), h = GTexture::_originalHeight(*m_texture);
    m_restingVertices = {0, 0, w, 0, 0, h, w, 0, w, h, 0, h};
    std::vector<float> vertices(m_restingVertices.begin(), m_restingVertices.end());
    std::vector<float> uvs = {0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1};
    mesh(m_texture, std::move(vertices), std::move(uvs));
}

// A phase of about 1.57 with _strong 20 gives a shift of 20, so the top right corner of a picture
// 100 wide is drawn at x 120.
void Plane::o_sway() {
    if (!m_texture) return;
    _iterator += _speed;
    m_swayOffset = std::sin(_iterator) * _strong;
    auto vertices = meshVertices();
    for (std::size_t corner : TOP_CORNERS)
        vertices[2 * corner] = static_cast<float>(m_restingVertices[2 * corner] + m_swayOffset);
    blendMode(platform::BlendMode::Normal);
}

// Restores _strong and _speed too, because users may change these public fields while the plane is
// out.
void Plane::_clean() {
    resetColor();
    rotation(0);
    alpha(1);
    x(0);
    y(0);
    scaleX(1);
    scaleY(1);
    visible(true);
    active(true);
    m_texture = nullptr;
    texture(nullptr);
    mouseEnabled(false);
    mouseChildren(false);
    m_swayOffset = 0;
    m_restingVertices.clear();
    _strong = DEFAULT_STRONG;
    _speed = DEFAULT_SPEED;
}

}  // namespace morvi::gstage
