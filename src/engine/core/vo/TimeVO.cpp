/*
 * Stores a countdown for a given kind; the clone takes the current count, not the one first set.
 */
#include "engine/core/vo/TimeVO.h"

namespace morvi::engine {

TimeVO::TimeVO(std::int32_t id, std::int32_t totalTimeInTick, std::int32_t gridX, std::int32_t gridY)
    : SettingsVO(id, gridX, gridY), _totalTimeInTick(totalTimeInTick) {}

SettingsPtr TimeVO::_clone() const { return std::make_shared<TimeVO>(_id, _totalTimeInTick, _xGrid, _yGrid); }

}  // namespace morvi::engine
