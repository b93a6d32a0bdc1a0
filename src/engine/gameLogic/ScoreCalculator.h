#pragma once
// Turns the fish that burst during play into combos and a level score. A combo
// is a run of counted bursts (cross fish and mines only) strung together by
// one move, or by several while a big fish or a time bomb stands on the grid;
// its score depends on its length alone. The level score is the sum of the
// finished combos.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/SettingsVO.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class EntityManager;
class GameEngine;

class ScoreCalculator {
public:
    // The longest combo that scores; longer ones score 0.
    static constexpr std::int32_t MAX_SCORED_COMBO = 36;

    platform::Signal<> SIGNAL_START_COMBO;
    // Right after SIGNAL_TOTAL_SCORE.
    platform::Signal<> SIGNAL_END_COMBO;
    // (the preview value from before this burst, the new length)
    platform::Signal<double, std::int32_t> SIGNAL_PREVIEW_SCORE_FROM_FISHIES;
    // (level score plus the combo's score at its new length, the new length)
    platform::Signal<double, std::int32_t> SIGNAL_PREVIEW_SCORE_FROM_COMBO;
    // (level score) a combo closed and its score was added.
    platform::Signal<double> SIGNAL_TOTAL_SCORE;

    explicit ScoreCalculator(GameEngine& gameEngine);
    ScoreCalculator(const ScoreCalculator&) = delete;
    ScoreCalculator& operator=(const ScoreCalculator&) = delete;

    // n(n+1)/2 + 14n - 7 for 1 to 36, 0 above; a count below 1 is a programming error.
    static double _scoreComboFunction(std::int32_t count);

    // Listens to the bursts, the move ends and the removals (true) or stops (false).
    void _dispatchActivate(bool activate);
    // Score, combo and preview to 0, no combo open; no signal.
    void _reset();
    double _getTotalScore() const { return m_totalScore; }
    // Only cross fish and mines lengthen a combo.
    static bool o_canCount(std::int32_t id) { return id == SettingsVO::FISH_CROSS || id == SettingsVO::FISH_CROSS_DIAGONAL; }

private:
    void o_onDestroy(const SettingsPtr& record, bool addToCombo, bool overrideGraphics);
    void o_onCalculating(bool calculating);
    void o_onRemoved(const SettingsPtr& record);
    void o_onClick(const SettingsPtr& record);
    void o_startCombo();
    void o_endCombo();

    double m_totalScore = 0;
    double m_scoreFromCombo = 0;
    double m_scoreFromFishiesInCombo = 0;
    std::int32_t m_comboCount = 0;
    bool m_comboInProgress = false;
    GameEngine& m_gameEngine;
    bool m_dispatch = false;
    // Kinds that keep a combo open past the end of a move.
    const std::vector<std::int32_t> m_waitFromRemove = {SettingsVO::FISH_BIG_IMPLOSION, SettingsVO::FISH_TIME_RELEASE4};
    // Kinds that keep a combo open when a piece is removed.
    const std::vector<std::int32_t> m_isNotEmpty = {SettingsVO::FISH_BIG_IMPLOSION, SettingsVO::FISH_CROSS,
                                                    SettingsVO::FISH_CROSS_DIAGONAL, SettingsVO::FISH_TIME_RELEASE4};
    // Kinds 0, 1, 2, then the super weapons 15 and 16 (null where a slot is empty).
    std::array<EntityManager*, 5> m_managers{};

    platform::Connection m_clickSlot;
    // Held while the scoring listens (see _dispatchActivate).
    platform::ConnectionList m_dispatchSlots;
};

}  // namespace morvi::engine
