#pragma once
// The first boss level of the big fish: it flies in and throws a two-life fish after every move.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_1 : public BossAbstract {
public:
    inline static const std::vector<std::int32_t> PRIORITY_COST_VALUES = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    Boss1_1();

    std::int32_t _getLifesInLevel() const override { return 11; }
    std::int32_t _getAch1() const override { return 0; }
    std::int32_t _getAch2() const override { return 1; }
    std::int32_t _getAch3() const override { return 2; }
    std::int32_t _getAch4() const override { return 4; }

protected:
    void _changeCalcStatus(bool calculating) override;
};

}  // namespace morvi::ingame
