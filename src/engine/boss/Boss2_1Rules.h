#pragma once
// The first boss level of the jellyfish: a bolt gives one fish a life after every move.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss2_1Rules : public BossRules {
public:
    inline static const std::vector<std::int32_t> COST_VALUES = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Four-life fish sink out of reach; two-life ones stand out.
    inline static const CostTable COST_VALUES_FISH = {{4, -100, false}, {3, 1, true}, {2, 4, false}, {1, 1, true}};

    Boss2_1Rules() : BossRules({8, 0, 1, 2, 3}) {}

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::engine
