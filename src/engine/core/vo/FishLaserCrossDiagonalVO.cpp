/*
 * Supplies the fixed kind of a lives record; cloning makes a default object of this type, then
 * copies the inherited values into it.
 */
#include "engine/core/vo/FishLaserCrossDiagonalVO.h"

namespace morvi::engine {

FishLaserCrossDiagonalVO::FishLaserCrossDiagonalVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_LASER_CROSS_DIAGONAL, lifes, gridX, gridY) {}

SettingsPtr FishLaserCrossDiagonalVO::_clone() const {
    auto copy = std::make_shared<FishLaserCrossDiagonalVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
