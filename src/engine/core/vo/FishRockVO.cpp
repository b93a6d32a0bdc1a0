/*
 * Has no state beyond kind and cell, so a clone needs the cell alone.
 */
#include "engine/core/vo/FishRockVO.h"

namespace morvi::engine {

FishRockVO::FishRockVO(std::int32_t gridX, std::int32_t gridY) : SettingsVO(FISH_ROCK, gridX, gridY) {}

SettingsPtr FishRockVO::_clone() const { return std::make_shared<FishRockVO>(_xGrid, _yGrid); }

}  // namespace morvi::engine
