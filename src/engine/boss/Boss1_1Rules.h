#pragma once
// The first boss level of the big fish: a two-life fish after every move, on
// one of the empty cells most in line with the fish.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss1_1Rules : public BossRules {
public:
    inline static const std::vector<std::int32_t> PRIORITY_COST_VALUES = {14, 13, 12, 11, 10, 9, 8, 7,
                                                                          6,  5,  4,  3,  2,  1,  0};

    std::int32_t _getLifesInLevel() const override { return 11; }
    std::int32_t _getAch1() const override { return 0; }
    std::int32_t _getAch2() const override { return 1; }
    std::int32_t _getAch3() const override { return 2; }
    std::int32_t _getAch4() const override { return 4; }

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::engine
