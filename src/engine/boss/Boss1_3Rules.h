#pragma once
// The last boss level of the big fish: two-life fish on the busiest cells,
// corners and edges weighing more.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss1_3Rules : public BossRules {
public:
    inline static const CostTable COST_VALUES_FISH = {{4, 4, true}, {3, 3, true}, {2, 2, true}, {1, 1, true}};
    inline static const NeighborTable COST_NEIGHBORS = {{5, 5}, {3, 8}};

    std::int32_t _getLifesInLevel() const override { return 14; }
    std::int32_t _getAch1() const override { return 0; }
    std::int32_t _getAch2() const override { return 1; }
    std::int32_t _getAch3() const override { return 2; }
    std::int32_t _getAch4() const override { return 3; }

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::engine
