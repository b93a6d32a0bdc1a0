/*
 * Lays out the grid as columns of cells and links each cell to its eight neighbours by plain
 * pointers into the graph's own storage. Those pointers, and any cell pointer a caller keeps, hold
 * only until the next _initGraph.
 */
#include "engine/core/structures/TileGraph.h"

#include <algorithm>

namespace morvi::engine {

void TileGraph::_initGraph(std::int32_t w, std::int32_t h) {
    _widthGraph = std::max(w, 0);
    _heightGraph = std::max(h, 0);
    // If one side is empty both become 0, so a 5 by 0 request gives no columns instead of five
    // empty ones.
    if (_widthGraph == 0 || _heightGraph == 0) _widthGraph = _heightGraph = 0;
    // The cells are replaced by new ones, which also drops the records listed on the old ones. The
    // links below store addresses, so the vectors must not be resized after this.
    m_graph.assign(static_cast<std::size_t>(_widthGraph), std::vector<TileNode>(static_cast<std::size_t>(_heightGraph)));
    for (std::int32_t x = 0; x < _widthGraph; ++x)
        for (std::int32_t y = 0; y < _heightGraph; ++y) {
            TileNode& node = m_graph[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            node._x = x;
            node._y = y;
        }
    for (std::int32_t y = 0; y < _heightGraph; ++y)
        for (std::int32_t x = 0; x < _widthGraph; ++x) {
            TileNode& node = m_graph[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            node._neighbors = _getNeighbors(x, y);
            node._neighborsCount =
                static_cast<std::int32_t>(std::count_if(node._neighbors.begin(), node._neighbors.end(),
                                                        [](const TileNode* n) { return n != nullptr; }));
        }
}

std::array<TileNode*, 8> TileGraph::_getNeighbors(std::int32_t x, std::int32_t y) {
    // Starts as all nulls, so directions that lead off the grid stay null. The index is the move
    // number, clockwise from north at 0, with y growing southward: on a 3 by 3 grid the corner (0,
    // 0) fills 2, 3 and 4, giving a count of 3.
    std::array<TileNode*, 8> list{};
    const std::int32_t w = _widthGraph;
    const std::int32_t h = _heightGraph;
    if (x < 0 || y < 0 || x >= w || y >= h) return list;
    if (x > 0) list[6] = _getNode(x - 1, y);
    if (y > 0) list[0] = _getNode(x, y - 1);
    if (x < w - 1) list[2] = _getNode(x + 1, y);
    if (y < h - 1) list[4] = _getNode(x, y + 1);
    if (x > 0 && y > 0) list[7] = _getNode(x - 1, y - 1);
    if (x < w - 1 && y > 0) list[1] = _getNode(x + 1, y - 1);
    if (x > 0 && y < h - 1) list[5] = _getNode(x - 1, y + 1);
    if (x < w - 1 && y < h - 1) list[3] = _getNode(x + 1, y + 1);
    return list;
}

void TileGraph::_addEntityToGrid(const std::vector<SettingsPtr>& records) {
    for (const SettingsPtr& record : records) {
        TileNode* node = _getNode(record->_xGrid, record->_yGrid);
        // A record off the grid is skipped silently here, whereas DataStructures::_push throws.
        if (!node) continue;
        // Adding the same record again leaves a single entry on the cell.
        if (std::find(node->_entities.begin(), node->_entities.end(), record) == node->_entities.end())
            node->_entities.push_back(record);
    }
}

}  // namespace morvi::engine
