/*
 * Sets the kind and leaves the rest to the lives record, including the copying of values into a
 * clone.
 */
#include "engine/core/vo/FishCrossDiagonalVO.h"

namespace morvi::engine {

FishCrossDiagonalVO::FishCrossDiagonalVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_CROSS_DIAGONAL, lifes, gridX, gridY) {}

SettingsPtr FishCrossDiagonalVO::_clone() const {
    auto copy = std::make_shared<FishCrossDiagonalVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
