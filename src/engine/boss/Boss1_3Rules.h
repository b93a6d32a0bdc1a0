#pragma once
// The last boss level of the big fish: two-life fish on the busiest cells,
// corners and edges weighing more.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss1_3Rules : public BossRules {
public:
    inline static const CostTable COST_VALUES_FISH = {{4, 4, true}, {3, 3, true}, {2, 2, true}, {1, 1, true}};
    inline static const NeighborTable COST_NEIGHBORS = {{5, 5}, {3, 8}};

    Boss1_3Rules() : BossRules({14, 0, 1, 2, 3}) {}

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::engine
