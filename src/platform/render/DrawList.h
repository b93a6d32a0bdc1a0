#pragma once
// One frame's drawing as both renderers see it: textured triangles in
// viewport pixels with their colour multipliers, in batches. Consecutive
// triangles with the same page, blend mode, desaturation, kind of colour and
// clip go into one batch, which is one draw call.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/BlendMode.h"
#include "platform/render/Rect.h"
#include "platform/render/TexturePage.h"

namespace morvi::platform {

struct DrawVertex {
    float x, y;        // viewport pixels, y down
    float u, v;        // page coordinates, 0 to 1
    float r, g, b, a;  // colour multipliers times alpha, and alpha: unclamped
};

struct DrawBatch {
    TexturePage* page = nullptr;
    BlendMode blend = BlendMode::Normal;
    bool desaturate = false;
    bool clipped = false;
    IntRect clip;  // viewport pixels, when clipped
    // Every multiplier within 0 to 1: the texel times the colour is the
    // answer, with no clamping (the GPU's cheap path). Part of the state, so
    // that one brightened sprite does not send its neighbours down the costly path.
    bool plainColour = true;
    std::uint32_t first = 0;  // vertices
    std::uint32_t count = 0;
    // Every vertex colour is 1, 1, 1, 1: the texel alone is the answer.
    bool whiteColour = true;

    bool sameState(const DrawBatch& o) const {
        return page == o.page && blend == o.blend && desaturate == o.desaturate && plainColour == o.plainColour &&
               clipped == o.clipped && (!clipped || clip == o.clip);
    }
};

class DrawList {
public:
    void clear() {
        m_vertices.clear();
        m_batches.clear();
    }
    // Room for count more vertices (whole triangles) drawn in state; the
    // caller fills them in before the next call.
    DrawVertex* append(const DrawBatch& state, std::size_t count, bool whiteColour);

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    std::size_t numDrawCalls() const { return m_batches.size(); }

private:
    std::vector<DrawVertex> m_vertices;
    std::vector<DrawBatch> m_batches;
};

}  // namespace morvi::platform
