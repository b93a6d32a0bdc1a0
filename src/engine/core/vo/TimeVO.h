#pragma once
// A piece with a countdown in frames.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class TimeVO : public SettingsVO {
public:
    std::int32_t _totalTimeInTick = 0;  // frames left

    TimeVO(std::int32_t id, std::int32_t totalTimeInTick, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
