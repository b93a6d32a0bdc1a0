#pragma once
// The second boss level of the big fish: a two-life fish in a quiet cell, and
// every fourth turn a four-life one where it hurts most.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss1_2Rules : public BossRules {
public:
    static constexpr std::int32_t GREEN_FISH = 4;
    // New fish: the fewer lives, the more their lines weigh.
    inline static const CostTable OVERRIDE_COST_VALUES_FISH = {{4, 1, true}, {3, 2, true}, {2, 3, true}, {1, 4, true}};

    Boss1_2Rules() : BossRules({20, 0, 2, 3, 4}) {}

    std::int32_t _getTotalBossMoves() const { return m_totalBossMoves; }
    // Only the place in the cycle of four counts.
    std::int32_t _getTurnState() const override { return m_totalBossMoves % GREEN_FISH; }
    void _setTurnState(std::int32_t state) override { m_totalBossMoves = state; }

protected:
    void _changeCalcStatus(bool calculating) override;

    std::int32_t m_totalBossMoves = 0;
};

}  // namespace morvi::engine
