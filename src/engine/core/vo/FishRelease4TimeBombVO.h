#pragma once
// The time bomb: bursts into four straight shots when its countdown ends.

#include "engine/core/vo/TimeVO.h"

namespace morvi::engine {

class FishRelease4TimeBombVO : public TimeVO {
public:
    explicit FishRelease4TimeBombVO(std::int32_t totalTimeInTick, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
