/*
 * A lives record of one fixed kind, whose clone is built with defaults and then filled by
 * o_copyLifesInto.
 */
#include "engine/core/vo/FishBombCrossVO.h"

namespace morvi::engine {

FishBombCrossVO::FishBombCrossVO(std::int32_t lifes, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_BOMB_CROSS, lifes, gridX, gridY) {}

SettingsPtr FishBombCrossVO::_clone() const {
    auto copy = std::make_shared<FishBombCrossVO>();
    o_copyLifesInto(*copy);
    return copy;
}

}  // namespace morvi::engine
