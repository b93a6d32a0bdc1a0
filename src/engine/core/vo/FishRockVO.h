#pragma once
// The rock: absorbs shots and never changes.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class FishRockVO : public SettingsVO {
public:
    explicit FishRockVO(std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
