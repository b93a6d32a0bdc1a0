/*
 * Gives the record its fixed kind, and clones it by passing strength and cell back through the
 * constructor.
 */
#include "engine/core/vo/FishBigImplosionVO.h"

namespace morvi::engine {

FishBigImplosionVO::FishBigImplosionVO(std::int32_t strong, std::int32_t gridX, std::int32_t gridY)
    : SettingsVO(FISH_BIG_IMPLOSION, gridX, gridY), _strong(strong) {}

SettingsPtr FishBigImplosionVO::_clone() const {
    return std::make_shared<FishBigImplosionVO>(_strong, _xGrid, _yGrid);
}

}  // namespace morvi::engine
