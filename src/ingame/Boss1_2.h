#pragma once
// The second boss level of the big fish: a two-life fish in a quiet cell, and every fourth turn a four-life one where it hurts most.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_2 : public BossAbstract {
public:
    static constexpr std::int32_t GREEN_FISH = 4;
    // New fish: the fewer lives, the more their lines weigh.
    inline static const CostTable OVERRIDE_COST_VALUES_FISH = {{4, 1, true}, {3, 2, true}, {2, 3, true}, {1, 4, true}};
    Boss1_2();

    std::int32_t _getLifesInLevel() const override { return 20; }
    std::int32_t _getAch1() const override { return 0; }
    std::int32_t _getAch2() const override { return 2; }
    std::int32_t _getAch3() const override { return 3; }
    std::int32_t _getAch4() const override { return 4; }

protected:
    void _changeCalcStatus(bool calculating) override;

    std::int32_t m_totalBossMoves = 0;

public:
    std::int32_t _getTotalBossMoves() const { return m_totalBossMoves; }
};

}  // namespace morvi::ingame
