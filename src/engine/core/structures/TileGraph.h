#pragma once
// The cells of a grid, reached as graph[x][y], each linked to its neighbours.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/structures/TileNode.h"

namespace morvi::engine {

class TileGraph {
public:
    std::int32_t _widthGraph = 0;
    std::int32_t _heightGraph = 0;

    TileGraph() = default;
    // The cells link to one another: a graph moves but never copies.
    TileGraph(const TileGraph&) = delete;
    TileGraph& operator=(const TileGraph&) = delete;
    TileGraph(TileGraph&&) = default;
    TileGraph& operator=(TileGraph&&) = default;

    // A size below 1 gives no cells.
    void _initGraph(std::int32_t w, std::int32_t h);
    // A new neighbour list of cell (x, y), null where off the grid.
    std::array<TileNode*, 8> _getNeighbors(std::int32_t x, std::int32_t y);
    // Each record goes onto the cell of its coordinates unless it already stands
    // there; a record off the grid is left out.
    void _addEntityToGrid(const std::vector<SettingsPtr>& records);
    std::vector<std::vector<TileNode>>& _getGraph() { return m_graph; }
    const std::vector<std::vector<TileNode>>& _getGraph() const { return m_graph; }

    // The cell, or null off the grid.
    TileNode* _getNode(std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < _widthGraph && y < _heightGraph
                   ? &m_graph[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                   : nullptr;
    }
    const TileNode* _getNode(std::int32_t x, std::int32_t y) const {
        return const_cast<TileGraph*>(this)->_getNode(x, y);
    }

private:
    std::vector<std::vector<TileNode>> m_graph;
};

}  // namespace morvi::engine
