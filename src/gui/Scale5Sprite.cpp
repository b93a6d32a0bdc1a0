/*
 * Builds one mesh of five quads whose texture coordinates are fixed at construction and whose
 * vertices _refreshPositions overwrites. Both lists follow the order of REGIONS, so a quad's place
 * in the list ties its source region to its rectangle on the stage.
 */
#include "gui/Scale5Sprite.h"

#include <vector>

namespace morvi::gui {

namespace {
// Two triangles of three corners, with an x and a y for each corner.
constexpr std::size_t kQuadFloats = 12;
}

Scale5Sprite::Scale5Sprite(std::shared_ptr<platform::Texture> texture) {
    std::vector<float> vertices(REGIONS.size() * kQuadFloats);
    std::vector<float> uvs(REGIONS.size() * kQuadFloats);
    // The untrimmed full-size picture, also when the half-size atlas is loaded.
    const double w = texture ? texture->frame().originalWidth : 1;
    // Without a texture the divisor is 1, which leaves the regions in pixels.
    const double h = texture ? texture->frame().originalHeight : 1;
    for (std::size_t i = 0; i < REGIONS.size(); ++i) {
        const platform::Rect& s = REGIONS[i];
        o_quad(&vertices[i * kQuadFloats], {1, 1, 1, 1});
        // Pixels become fractions of the picture: on one 110 wide, the left strip's x 5 and width
        // 8 run from 5/110 to 13/110.
        o_quad(&uvs[i * kQuadFloats], {s.x / w, s.y / h, s.width / w, s.height / h});
    }
    mesh(std::move(texture), std::move(vertices), std::move(uvs));
}

void Scale5Sprite::_refreshPositions(const platform::Rect& top, const platform::Rect& left,
                                     const platform::Rect& right, const platform::Rect& bottom,
                                     const platform::Rect& viewPort) {
    // The offsets below must keep the order of REGIONS, or a strip would show another strip's part
    // of the picture.
    float* v = meshVertices().data();
    o_quad(v, top);
    o_quad(v + kQuadFloats, left);
    o_quad(v + 2 * kQuadFloats, right);
    o_quad(v + 3 * kQuadFloats, bottom);
    o_quad(v + 4 * kQuadFloats, viewPort);
}

void Scale5Sprite::o_quad(float* out, const platform::Rect& r) {
    const auto x0 = static_cast<float>(r.x);
    const auto y0 = static_cast<float>(r.y);
    const auto x1 = static_cast<float>(r.x + r.width);
    const auto y1 = static_cast<float>(r.y + r.height);
    // Top-left, top-right, bottom-left, then top-right, bottom-right, bottom-left: the two
    // triangles share a diagonal.
    const float corners[kQuadFloats] = {x0, y0, x1, y0, x0, y1, x1, y0, x1, y1, x0, y1};
    for (std::size_t i = 0; i < kQuadFloats; ++i) out[i] = corners[i];
}

}  // namespace morvi::gui
