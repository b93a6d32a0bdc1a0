/*
 * Cuts a picture into a three by three grid and lays the cells out again at the panel's size, as
 * one mesh. The constructor only stores the measures; _setTexture pairs each source cell with its
 * target cell and hands both lists to the node. The same margins serve both grids, so the corners
 * keep their size while the middle column and row take the centre size.
 */
#include "gui/Scale9Sprite.h"

#include <vector>

#include "gstage/GTexture.h"

namespace morvi::gui {

namespace {

// The divisors let one function fill both lists: 1 leaves positions in pixels, the picture's size
// turns them into texture coordinates.
void appendQuad(std::vector<float>& out, double x, double y, double w, double h, double sx = 1, double sy = 1) {
    const auto x0 = static_cast<float>(x / sx), y0 = static_cast<float>(y / sy);
    const auto x1 = static_cast<float>((x + w) / sx), y1 = static_cast<float>((y + h) / sy);
    out.insert(out.end(), {x0, y0, x1, y0, x0, y1, x1, y0, x1, y1, x0, y1});
}

}  // namespace

Scale9Sprite::Scale9Sprite(double widthCenter, double heightCenter, double offsetTop, double offsetBottom,
                           double offsetLeft, double offsetRight)
    : m_widthCenter(widthCenter), m_heightCenter(heightCenter), m_offsetTop(offsetTop),
      m_offsetBottom(offsetBottom), m_offsetLeft(offsetLeft), m_offsetRight(offsetRight),
      m_width(offsetLeft + widthCenter + offsetRight), m_height(offsetTop + heightCenter + offsetBottom) {}

void Scale9Sprite::_setTexture(std::shared_ptr<platform::Texture> texture) {
    if (!texture) {
        // Nothing to draw: the node shows nothing.
        this->texture(nullptr);
        return;
    }
    const double l = m_offsetLeft, r = m_offsetRight, t = m_offsetTop, b = m_offsetBottom;
    const double wc = m_widthCenter, hc = m_heightCenter;
    // Untrimmed design pixels: the texture coordinates span the whole picture.
    const double w0 = gstage::GTexture::_originalWidth(*texture);
    const double h0 = gstage::GTexture::_originalHeight(*texture);
    // A size of 0 is replaced by 1 to avoid a division by zero.
    const double sx = w0 > 0 ? w0 : 1, sy = h0 > 0 ? h0 : 1;
    // Each pair is a start and a length. With margins 20 and 30, a picture 100 wide is cut at 20
    // and 70; with a centre of 200 the target columns meet at 20 and 220 and end at 250.
    const double srcCols[3][2] = {{0, l}, {l, w0 - l - r}, {w0 - r, r}};
    const double srcRows[3][2] = {{0, t}, {t, h0 - t - b}, {h0 - b, b}};
    const double dstCols[3][2] = {{0, l}, {l, wc}, {l + wc, r}};
    const double dstRows[3][2] = {{0, t}, {t, hc}, {t + hc, b}};
    std::vector<float> vertices;
    std::vector<float> uvs;
    // Nine quads of 12 floats each.
    vertices.reserve(108);
    uvs.reserve(108);
    // Both lists are filled in the same pass, so the corners at equal positions in them belong
    // together.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            appendQuad(vertices, dstCols[col][0], dstRows[row][0], dstCols[col][1], dstRows[row][1]);
            appendQuad(uvs, srcCols[col][0], srcRows[row][0], srcCols[col][1], srcRows[row][1], sx, sy);
        }
    }
    mesh(std::move(texture), std::move(vertices), std::move(uvs));
}

}  // namespace morvi::gui
