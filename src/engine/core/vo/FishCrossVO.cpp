/*
 * Sets the kind of a lives record, and clones through a default object that o_copyLifesInto fills.
 */
#include "engine/core/vo/FishCrossVO.h"

namespace morvi::engine {

FishCrossVO::FishCrossVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_CROSS, lifes, gridX, gridY) {}

SettingsPtr FishCrossVO::_clone() const {
    auto copy = std::make_shared<FishCrossVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
