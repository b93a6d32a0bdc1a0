#pragma once
// The diagonal bomb: clears the four diagonal neighbour cells.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishBombCrossDiagonalVO : public FishLifesVO {
public:
    explicit FishBombCrossDiagonalVO(std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
