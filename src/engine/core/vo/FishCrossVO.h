#pragma once
// The cross fish: bursts into four straight shots.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishCrossVO : public FishLifesVO {
public:
    // How its view enters: 0 fades in at level start, 1 grows at once (made by a black hole).
    std::int32_t _animationStartType = 0;

    explicit FishCrossVO(std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
