#pragma once
// The last boss level of the jellyfish: a cycle of a bolt, a rest, two
// one-life fish and a rest.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss2_3Rules : public BossRules {
public:
    static constexpr std::int32_t EMPTY = 0;
    static constexpr std::int32_t LIGHT = 1;
    static constexpr std::int32_t CREATE_FISH = 2;
    // New fish: the fewer lives, the more their lines weigh.
    inline static const CostTable OVERRIDE_COST_VALUES_FISH = {{4, 1, true}, {3, 2, true}, {2, 3, true}, {1, 4, true}};
    inline static const CostTable COST_VALUES_LIGHT = {{4, -100, false}, {3, 1, true}, {2, 2, true}, {1, 8, false}};

    Boss2_3Rules() : BossRules({20, 0, 1, 2, 3}) {}

    std::size_t _getTotalBossMoves() const { return m_totalBossMoves; }
    std::int32_t _getTurnState() const override { return static_cast<std::int32_t>(m_totalBossMoves); }
    void _setTurnState(std::int32_t state) override {
        m_totalBossMoves = static_cast<std::size_t>(state) % m_moveTimes.size();
    }

protected:
    void _changeCalcStatus(bool calculating) override;

    std::vector<std::int32_t> m_moveTimes = {EMPTY, LIGHT, EMPTY, CREATE_FISH};
    // The cycle starts at its bolt.
    std::size_t m_totalBossMoves = 1;
};

}  // namespace morvi::engine
