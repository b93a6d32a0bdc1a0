/*
 * A countdown record of one fixed kind, whose clone takes over the frames left.
 */
#include "engine/core/vo/FishRelease4TimeBombVO.h"

namespace morvi::engine {

FishRelease4TimeBombVO::FishRelease4TimeBombVO(std::int32_t totalTimeInTick, std::int32_t gridX, std::int32_t gridY)
    : TimeVO(FISH_TIME_RELEASE4, totalTimeInTick, gridX, gridY) {}

SettingsPtr FishRelease4TimeBombVO::_clone() const {
    auto copy = std::make_shared<FishRelease4TimeBombVO>(_totalTimeInTick, _xGrid, _yGrid);
    // The constructor sets its own kind, so this keeps an _id changed since.
    copy->_id = _id;
    return copy;
}

}  // namespace morvi::engine
