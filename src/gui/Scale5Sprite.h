#pragma once
// The spotlight's veil: one textured polygon of five quads cut from one
// picture, four strips stretched around the opening and the opening's own
// picture over it, drawn in a single call. The lists are built once and
// rewritten in place.

#include <array>
#include <memory>

#include "platform/render/Node.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class Scale5Sprite : public platform::Node {
public:
    // Every quad starts as the 1 × 1 square at (1, 1).
    explicit Scale5Sprite(std::shared_ptr<platform::Texture> texture);

    void _refreshPositions(const platform::Rect& top, const platform::Rect& left, const platform::Rect& right,
                           const platform::Rect& bottom, const platform::Rect& viewPort);

    // Source regions in pixels of the full-size picture: top, left, right,
    // bottom strip, then the opening.
    static constexpr std::array<platform::Rect, 5> REGIONS{{
        {5, 1, 100, 8},
        {5, 0, 8, 105},
        {100, 0, 10, 110},
        {5, 100, 100, 8},
        {14, 10, 84, 84},
    }};

private:
    // The six corners of a rectangle's two triangles, x and y each.
    static void o_quad(float* out, const platform::Rect& r);
};

}  // namespace morvi::gui
