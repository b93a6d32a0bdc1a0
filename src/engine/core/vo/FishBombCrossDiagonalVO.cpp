/*
 * Fixes the kind of a lives record; the clone starts from the default arguments and
 * o_copyLifesInto then overwrites them.
 */
#include "engine/core/vo/FishBombCrossDiagonalVO.h"

namespace morvi::engine {

FishBombCrossDiagonalVO::FishBombCrossDiagonalVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_BOMB_CROSS_DIAGONAL, lifes, gridX, gridY) {}

SettingsPtr FishBombCrossDiagonalVO::_clone() const {
    auto copy = std::make_shared<FishBombCrossDiagonalVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
