#pragma once
// One cell of the engine's cost grid: how many lives fish reach it, and how much.

#include <cstdint>

namespace morvi::engine {

class GridCost {
public:
    bool _empty = true;  // no counted fish has marked the cell
    std::int32_t _cost = 0;
    std::int32_t _neighborsCount = 0;
};

}  // namespace morvi::engine
