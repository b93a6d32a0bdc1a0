/*
 * Merges consecutive triangles of equal state into one batch, growing vertices and batch counts
 * together.
 */
#include "platform/render/DrawList.h"

namespace morvi::platform {

DrawVertex* DrawList::append(const DrawBatch& state, std::size_t count, bool whiteColour) {
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    if (m_batches.empty() || !m_batches.back().sameState(state)) {
        m_batches.push_back(state);
        m_batches.back().first = first;
        m_batches.back().count = 0;
        // Starts true because the AND below can only clear it: white, white, tinted ends false.
        m_batches.back().whiteColour = true;
    }
    m_batches.back().count += static_cast<std::uint32_t>(count);
    m_batches.back().whiteColour = m_batches.back().whiteColour && whiteColour;
    m_vertices.resize(m_vertices.size() + count);
    // Taken after the resize, which may move the array and invalidate earlier pointers.
    return m_vertices.data() + first;
}

}  // namespace morvi::platform
