#pragma once
// The first boss level of the big fish: a two-life fish after every move, on
// one of the empty cells most in line with the fish.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss1_1Rules : public BossRules {
public:
    inline static const std::vector<std::int32_t> PRIORITY_COST_VALUES = {14, 13, 12, 11, 10, 9, 8, 7,
                                                                          6,  5,  4,  3,  2,  1,  0};

    Boss1_1Rules() : BossRules({11, 0, 1, 2, 4}) {}

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::engine
