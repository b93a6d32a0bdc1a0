#pragma once
// The diagonal laser: four diagonal rays.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishLaserCrossDiagonalVO : public FishLifesVO {
public:
    explicit FishLaserCrossDiagonalVO(std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
