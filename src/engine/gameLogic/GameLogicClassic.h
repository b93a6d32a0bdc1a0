#pragma once
// The level play: counts the player's taps (lifes), checks the grid ten frames
// after every move for a win or a loss, rates the result, and drives the HUD's
// taps counter, combo meter and combo messages from its score calculator.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/SettingsVO.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class GameEngine;
class IInGameGUI;
class ISoundModel;

class GameLogicClassic {
public:
    // Shares of the best score for "ach1" to "ach4".
    static constexpr double GOAL_ACH_1 = 0.55;
    static constexpr double GOAL_ACH_2 = 0.8;
    static constexpr double GOAL_ACH_3 = 0.9;
    static constexpr double GOAL_ACH_4 = 0.96;
    // Updates from a move's end to the result check, and from a change of the
    // taps left to the no-taps check; each check runs one update after its
    // countdown reaches this many.
    static constexpr std::int32_t DELAY_CHECK_COMPLETED = 10;
    static constexpr std::int32_t DELAY_CHECK = 25;

    // (victory, rank)
    platform::Signal<bool, const std::string&> SIGNAL_LEVEL_COMPLETED;
    // A boss level's grid is cleared; the boss reports the result later.
    platform::Signal<bool, const std::string&> SIGNAL_LEVEL_INFO_FROM_BOOS;

    // The HUD and the sound model may be null (headless play).
    GameLogicClassic(GameEngine& gameEngine, IInGameGUI* gameGUI, ISoundModel* soundModel = nullptr);
    ~GameLogicClassic();
    GameLogicClassic(const GameLogicClassic&) = delete;
    GameLogicClassic& operator=(const GameLogicClassic&) = delete;

    void _dispatchActivate(bool activate);
    // The level's taps and the taps left.
    void _setLifes(std::int32_t lives);
    std::int32_t _getLifesInit() const { return m_iniLifes; }
    std::int32_t _getLifesCurrent() const { return m_totalLifes; }
    // Play-on: a cleared grid rates "ach4" and the meter shows full.
    void _setGoldRewardOnFinishLevel(bool goldReward) { m_goldFishReward = goldReward; }
    void _setMinMaxScore(double minScore, double maxScore);
    void _setClassicLevel() { m_isClassicLevel = true; }
    // Rated by the taps left against these least counts.
    void _setBossLevel(std::int32_t ach1, std::int32_t ach2, std::int32_t ach3, std::int32_t ach4);
    void _pauseChecking(bool pause) { m_pause = pause; }
    void _update();
    void _reset();
    void _bossSayLevelCompleted();

    void o_startCombo();
    void o_endCombo();

    ScoreCalculator& _getScoreCalculator() { return *m_scoreCalculator; }
    const ScoreCalculator& _getScoreCalculator() const { return *m_scoreCalculator; }
    double _getMaxScore() const { return m_maxScore; }
    double _getMinScore() const { return m_minScore; }
    // A move has ended and its result check has not run yet.
    bool _isResultCheckDue() const { return m_delayCheckCompleted >= 0; }
    // The no-taps check is armed and has not run yet.
    bool _isNoLifesCheckDue() const { return m_delayCheck >= 0; }
    // The rank the result would carry now.
    std::string _getAchievement() const;

private:
    void o_setCurrentLifes(std::int32_t lifes);
    void o_onTap(const SettingsPtr& record);
    void o_onCalculating(bool calculating);
    void o_checkCompleted();
    void o_checkNoLifes();
    bool o_isGridCleared() const;
    bool o_isAllLifesFrozen() const;
    void o_showComboVoice(std::int32_t length);
    void o_setProgress(double value);

    std::unique_ptr<ScoreCalculator> m_scoreCalculator;
    GameEngine& m_gameEngine;
    IInGameGUI* m_gameGUI;
    ISoundModel* m_soundModel;
    std::int32_t m_totalLifes = 0;
    std::int32_t m_iniLifes = 0;
    std::int32_t m_delayCheck = -1;
    std::int32_t m_delayCheckCompleted = -1;
    double m_maxScore = 0;
    double m_minScore = 0;
    bool m_goldFishReward = false;
    std::int32_t m_comboLevelVoice = 0;
    bool m_dispatch = false;
    bool m_isClassicLevel = true;
    std::int32_t m_ach1 = 0;
    std::int32_t m_ach2 = 0;
    std::int32_t m_ach3 = 0;
    std::int32_t m_ach4 = 0;
    bool m_pause = false;

    // Held while the level play listens (see _dispatchActivate).
    platform::ConnectionList m_dispatchSlots;
};

}  // namespace morvi::engine
