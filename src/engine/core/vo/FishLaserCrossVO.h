#pragma once
// The laser: four straight rays.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishLaserCrossVO : public FishLifesVO {
public:
    explicit FishLaserCrossVO(std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
