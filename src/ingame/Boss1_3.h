#pragma once
// The last boss level of the big fish: two-life fish on the busiest cells, corners and edges weighing more; it leaves with a bang.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_3 : public BossAbstract {
public:
    inline static const CostTable COST_VALUES_FISH = {{4, 4, true}, {3, 3, true}, {2, 2, true}, {1, 1, true}};
    inline static const NeighborTable COST_NEIGHBORS = {{5, 5}, {3, 8}};
    Boss1_3();

    std::int32_t _getLifesInLevel() const override { return 14; }
    std::int32_t _getAch1() const override { return 0; }
    std::int32_t _getAch2() const override { return 1; }
    std::int32_t _getAch3() const override { return 2; }
    std::int32_t _getAch4() const override { return 3; }

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::ingame
