#pragma once
// One cell of the grid: its place, its eight neighbours and the records on it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class TileNode {
public:
    static constexpr std::int32_t _MOVE_STAY = -1;
    static constexpr std::int32_t _MOVE_N = 0;
    static constexpr std::int32_t _MOVE_NE = 1;
    static constexpr std::int32_t _MOVE_E = 2;
    static constexpr std::int32_t _MOVE_SE = 3;
    static constexpr std::int32_t _MOVE_S = 4;
    static constexpr std::int32_t _MOVE_SW = 5;
    static constexpr std::int32_t _MOVE_W = 6;
    static constexpr std::int32_t _MOVE_NW = 7;

    std::int32_t _x = 0;
    std::int32_t _y = 0;
    // By direction code; null where the step leaves the grid.
    std::array<TileNode*, 8> _neighbors{};
    std::int32_t _neighborsCount = 0;
    // In the order they were added.
    std::vector<SettingsPtr> _entities;

    // Null at the edge, and for anything that is not a direction code 0..7.
    TileNode* _getNeibor(std::int32_t move) const {
        return move >= 0 && move < 8 ? _neighbors[static_cast<std::size_t>(move)] : nullptr;
    }
};

}  // namespace morvi::engine
