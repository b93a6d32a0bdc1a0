/*
 * Decides how much of a frame's bottom can be copied from a kept picture, by comparing its leading
 * triangles with a snapshot of the frame before. plan() reads that snapshot and drawn() replaces
 * it, so each frame needs plan() before drawing and drawn() after. The picture itself is the
 * caller's: only its vertex count and area are tracked here.
 */
#include "platform/render/LayerCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvi::platform {

namespace {

// Overlapping triangles count repeatedly, and parts outside the viewport count too. A 10 x 10 quad
// adds 100 per triangle to twice, giving 100.
double areaOf(const std::vector<DrawVertex>& v, std::uint32_t count) {
    double twice = 0;
    for (std::uint32_t i = 0; i + 2 < count; i += 3)
        twice += std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
    return twice / 2;
}

}  // namespace

std::uint32_t LayerCache::o_common(const DrawList& list) const {
    const std::vector<DrawBatch>& batches = list.batches();
    std::uint32_t common = 0;
    for (std::size_t i = 0; i < batches.size() && i < m_runs.size(); ++i) {
        const DrawBatch& now = batches[i];
        const Run& then = m_runs[i];
        const std::shared_ptr<void> page = then.page.lock();
        // An expired page locks to null, so new data reusing its address cannot match.
        if (!now.sameState(then.state) || now.whiteColour != then.state.whiteColour || !page ||
            page != now.page->gpuData() || then.version != now.page->version())
            break;
        const std::uint32_t n = std::min(now.count, then.state.count);
        std::uint32_t same = 0;
        while (same < n && std::memcmp(&list.vertices()[now.first + same], &m_vertices[then.state.first + same],
                                       sizeof(DrawVertex)) == 0)
            ++same;
        // Seven equal vertices count as six.
        common += same - same % 3;  // whole triangles
        if (same != now.count || now.count != then.state.count) break;
    }
    return common;
}

LayerCache::Plan LayerCache::plan(const DrawList& list, const Target& target) {
    if (!(target == m_target)) {
        m_target = target;
        m_runs.clear();
        m_vertices.clear();
        m_lastCommon = 0;
        drop();
    }
    const std::uint32_t common = o_common(list);
    // The picture contains triangles that have since changed, so it cannot be used even in part.
    if (m_held > common) drop();
    // The same over the last three frames: this one, the last and the one before.
    const std::uint32_t steady = std::min(common, m_lastCommon);
    m_lastCommon = common;
    if (steady > m_held) {
        const double viewport = static_cast<double>(target.viewport.width) * target.viewport.height;
        const double area = areaOf(list.vertices(), steady);
        // With half the viewport held, a remake needs at least 0.6 of it.
        if (area >= WORTH * viewport && area >= m_heldArea + GROWTH * viewport) {
            m_held = steady;
            m_heldArea = area;
            return Plan{m_held, true};
        }
    }
    return Plan{m_held, false};
}

void LayerCache::drawn(const DrawList& list) {
    m_vertices = list.vertices();
    m_runs.clear();
    for (const DrawBatch& b : list.batches()) m_runs.push_back(Run{b, b.page->gpuData(), b.page->version()});
}

void LayerCache::drop() {
    m_held = 0;
    m_heldArea = 0;
}

}  // namespace morvi::platform
