#pragma once
// The bomb: clears the four straight neighbour cells.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishBombCrossVO : public FishLifesVO {
public:
    explicit FishBombCrossVO(std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
