#pragma once
// One entry of the undo stack: the grid as it stood when a move began.

#include <cstdint>
#include <memory>

#include "engine/core/structures/DataStructures.h"

namespace morvi::engine {

class TurnDetail {
public:
    std::unique_ptr<DataStructures> _dataStructure;
    // Taps left when the move began.
    std::int32_t _lifes = 0;
    // The tapped cell; 0, 0 for a move that began without a tap.
    std::int32_t _xGrid = 0;
    std::int32_t _yGrid = 0;
};

}  // namespace morvi::engine
