#pragma once
// The second boss level of the jellyfish: every second move a bolt gives a
// fish and its two nearest twins a life each.

#include "engine/boss/BossRules.h"

namespace morvi::engine {

class Boss2_2Rules : public BossRules {
public:
    static constexpr std::int32_t BOSS_MOVE = 2;
    static constexpr std::int32_t BLUE_TURN = 2;
    inline static const std::vector<std::int32_t> COST_VALUES = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    inline static const CostTable COST_VALUES_FISH_1 = {{4, -100, false}, {3, 3, true}, {2, 1, true}, {1, 1, true}};
    inline static const CostTable COST_VALUES_FISH_2 = {{4, -100, false}, {3, 1, true}, {2, 4, false}, {1, 1, true}};

    Boss2_2Rules() : BossRules({10, 0, 1, 2, 3}) {}

    std::int32_t _getTotalBossMoves() const { return m_totalBossMoves; }
    std::int32_t _getRealMove() const { return m_realMove; }
    // Only the places in the two cycles of two count.
    std::int32_t _getTurnState() const override { return m_totalBossMoves % BOSS_MOVE + 2 * (m_realMove % BLUE_TURN); }
    void _setTurnState(std::int32_t state) override {
        m_totalBossMoves = state % 2;
        m_realMove = state / 2;
    }

protected:
    void _changeCalcStatus(bool calculating) override;

    std::int32_t m_totalBossMoves = 0;
    std::int32_t m_realMove = 0;
};

}  // namespace morvi::engine
