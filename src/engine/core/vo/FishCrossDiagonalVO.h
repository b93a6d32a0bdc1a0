#pragma once
// The cross-diagonal mine: bursts into four diagonal shots.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishCrossDiagonalVO : public FishLifesVO {
public:
    explicit FishCrossDiagonalVO(std::int32_t lifes = 2, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
