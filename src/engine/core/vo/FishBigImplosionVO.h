#pragma once
// The big fish made by the implosion: its strength is the number of fish it swallowed.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class FishBigImplosionVO : public SettingsVO {
public:
    std::int32_t _strong = 0;  // six random shots per unit at its burst

    explicit FishBigImplosionVO(std::int32_t strong, std::int32_t gridX = 0, std::int32_t gridY = 0);

    SettingsPtr _clone() const override;
};

}  // namespace morvi::engine
