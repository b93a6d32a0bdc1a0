/*
 * Supplies one fixed kind to the lives record and lets o_copyLifesInto carry the values over to a
 * clone.
 */
#include "engine/core/vo/FishLaserCrossVO.h"

namespace morvi::engine {

FishLaserCrossVO::FishLaserCrossVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_LASER_CROSS, lifes, gridX, gridY) {}

SettingsPtr FishLaserCrossVO::_clone() const {
    auto copy = std::make_shared<FishLaserCrossVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
