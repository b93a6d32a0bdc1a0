/*
 * Judges a level while it is played. A tap lowers the count of lives, and the end of the engine's
 * calculation arms a countdown; _update runs each check when its countdown stands at 0. Results go
 * out through SIGNAL_LEVEL_COMPLETED, except that a cleared boss level is first announced by
 * SIGNAL_LEVEL_INFO_FROM_BOOS and completed by _bossSayLevelCompleted. The score calculator's
 * signals drive the combo display.
 */
#include "engine/gameLogic/GameLogicClassic.h"

#include <array>
#include <limits>

#include "engine/Achievements.h"
#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/IInGameGUI.h"
#include "engine/gameLogic/ISoundModel.h"
#include "foundation/Constants.h"

namespace morvi::engine {

namespace {

// The combo messages: at these lengths a voice (sound id) and a text (message index).
struct ComboVoice {
    std::int32_t length;
    std::int32_t soundId;
    std::int32_t message;
};
// Lengths are matched exactly: a combo of 12 brings no message, and at 31 sound 27 goes with
// message 3.
constexpr std::array<ComboVoice, 4> kComboVoices = {{{10, 0, 0}, {15, 1, 1}, {25, 2, 2}, {31, 27, 3}}};

}  // namespace

GameLogicClassic::GameLogicClassic(GameEngine& gameEngine, IInGameGUI* gameGUI, ISoundModel* soundModel)
    : m_scoreCalculator(std::make_unique<ScoreCalculator>(gameEngine)),
      m_gameEngine(gameEngine),
      m_gameGUI(gameGUI),
      m_soundModel(soundModel) {
    m_scoreCalculator->SIGNAL_START_COMBO.add([this] { o_startCombo(); });
    m_scoreCalculator->SIGNAL_END_COMBO.add([this] { o_endCombo(); });
    m_scoreCalculator->SIGNAL_PREVIEW_SCORE_FROM_FISHIES.add([this](double value, std::int32_t length) {
        o_showComboVoice(length);
        o_setProgress(value);
    });
    m_scoreCalculator->SIGNAL_PREVIEW_SCORE_FROM_COMBO.add([this](double value, std::int32_t) { o_setProgress(value); });
    m_scoreCalculator->SIGNAL_TOTAL_SCORE.add([this](double value) { o_setProgress(value); });
    _dispatchActivate(true);
}

GameLogicClassic::~GameLogicClassic() = default;

void GameLogicClassic::_dispatchActivate(bool activate) {
    // Without this test a second activation would connect the tap handler twice, and each tap
    // would cost two lives.
    if (activate == m_dispatch) return;
    m_scoreCalculator->_dispatchActivate(activate);
    if (activate) {
        m_dispatchSlots +=
            m_gameEngine.SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.connect([this](const SettingsPtr& r) { o_onTap(r); });
        m_dispatchSlots += m_gameEngine.SIGNAL_CHANGE_CALCULATING_STATUS.connect(
            [this](bool calculating) { o_onCalculating(calculating); });
    } else {
        m_dispatchSlots.clear();
    }
    m_dispatch = activate;
}

void GameLogicClassic::_setLifes(std::int32_t lives) {
    m_iniLifes = lives;
    if (m_gameGUI) m_gameGUI->_setTotalLifes(lives);
    o_setCurrentLifes(lives);
}

// Every change of the count passes through here, so each one restarts the delay of the no-taps
// check and tells the engine whether taps remain.
void GameLogicClassic::o_setCurrentLifes(std::int32_t lifes) {
    m_totalLifes = lifes;
    if (m_gameGUI) m_gameGUI->_setCurrentLife(lifes);
    m_delayCheck = DELAY_CHECK;
    m_gameEngine._activateMouseEvents(lifes > 0);
}

// With a maximum of 1000 the meter's marks stand at 550, 800, 900 and 960, the same limits that
// _getAchievement applies.
void GameLogicClassic::_setMinMaxScore(double minScore, double maxScore) {
    m_minScore = minScore;
    m_maxScore = maxScore;
    if (m_gameGUI)
        m_gameGUI->_setComboMemeter(GOAL_ACH_1 * maxScore, GOAL_ACH_2 * maxScore, GOAL_ACH_3 * maxScore,
                                    GOAL_ACH_4 * maxScore);
}

// The counts should rise from ach1 to ach4: _getAchievement tests ach4 first, so a lower ach4
// would hide the ranks below it.
void GameLogicClassic::_setBossLevel(std::int32_t ach1, std::int32_t ach2, std::int32_t ach3, std::int32_t ach4) {
    m_isClassicLevel = false;
    m_ach1 = ach1;
    m_ach2 = ach2;
    m_ach3 = ach3;
    m_ach4 = ach4;
}

void GameLogicClassic::_update() {
    if (m_gameGUI) m_gameGUI->_update();
    // A pause holds both countdowns where they are, while the HUD goes on updating.
    if (m_pause) return;
    // The tests come before the decrements, so a countdown set to 10 reaches 0 on the tenth update
    // and fires on the eleventh.
    if (m_delayCheck == 0) o_checkNoLifes();
    if (m_delayCheckCompleted == 0) {
        m_delayCheck = -1;
        o_checkCompleted();
    }
    // They go on falling below -1 (held there, which reads the same) and fire only at 0.
    if (m_delayCheck > -2) --m_delayCheck;
    if (m_delayCheckCompleted > -2) --m_delayCheckCompleted;
}

void GameLogicClassic::_reset() {
    m_delayCheck = -1;
    m_delayCheckCompleted = -1;
    m_scoreCalculator->_reset();
    // Comes last because it arms the no-taps check again: after a reset m_delayCheck stands at 25,
    // not -1.
    o_setCurrentLifes(m_iniLifes);
}

// The rank is worked out anew here, so it counts the taps left now and not those left when the
// grid was cleared.
void GameLogicClassic::_bossSayLevelCompleted() {
    if (!m_isClassicLevel) SIGNAL_LEVEL_COMPLETED.dispatch(true, _getAchievement());
}

void GameLogicClassic::o_startCombo() {
    // Forgets the last announced length, so a new combo can bring the same messages again.
    m_comboLevelVoice = 0;
    if (m_gameGUI) m_gameGUI->_comboStart();
}

void GameLogicClassic::o_endCombo() {
    if (m_gameGUI) m_gameGUI->_comboEnd();
}

void GameLogicClassic::o_onTap(const SettingsPtr&) {
    if (m_totalLifes > 0) o_setCurrentLifes(m_totalLifes - 1);
}

void GameLogicClassic::o_onCalculating(bool calculating) {
    if (calculating) return;
    m_delayCheckCompleted = DELAY_CHECK_COMPLETED;
    // The tap armed the no-taps check; the result check takes its place once the move has ended.
    m_delayCheck = -1;
}

void GameLogicClassic::o_checkCompleted() {
    // Tested before any loss, so clearing the grid with the last tap still wins.
    if (o_isGridCleared()) {
        if (m_isClassicLevel)
            SIGNAL_LEVEL_COMPLETED.dispatch(true, _getAchievement());
        else
            SIGNAL_LEVEL_INFO_FROM_BOOS.dispatch(true, _getAchievement());
        return;
    }
    // Nothing is armed again on this return; the next result check waits for another end of
    // calculation.
    if (m_gameEngine._isEntityInEngine(SettingsVO::FISH_SHOT)) return;
    // A big fish waits for a tap; with no taps left none can come, and the level is judged as it stands.
    if (m_totalLifes > 0 && m_gameEngine._isEntityInEngine(SettingsVO::FISH_BIG_IMPLOSION)) return;
    if (m_totalLifes <= 0 || o_isAllLifesFrozen()) SIGNAL_LEVEL_COMPLETED.dispatch(false, _getAchievement());
}

void GameLogicClassic::o_checkNoLifes() {
    if (foundation::Constants::_CAN_CLICK_WHEN_NO_LIFES) return;
    if (!m_gameEngine._getDataStructure()) return;
    if (m_totalLifes <= 0 && !m_gameEngine._isEntityInEngine(SettingsVO::FISH_SHOT))
        SIGNAL_LEVEL_COMPLETED.dispatch(false, _getAchievement());
}

// The two bomb kinds may stay on a cleared grid, but a record of another kind, such as a rock,
// keeps it uncleared. The index of each list is its kind.
bool GameLogicClassic::o_isGridCleared() const {
    const DataStructures* state = m_gameEngine._getDataStructure();
    if (!state) return true;
    const auto& lists = state->_getAllEntities();
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        if (kind == SettingsVO::FISH_BOMB_CROSS || kind == SettingsVO::FISH_BOMB_CROSS_DIAGONAL) continue;
        if (!lists[kind].empty()) return false;
    }
    return true;
}

// Looks only at lives records, and one without ice is enough for false. With no lives record at
// all the answer is true.
bool GameLogicClassic::o_isAllLifesFrozen() const {
    const DataStructures* state = m_gameEngine._getDataStructure();
    if (!state) return true;
    for (const auto& list : state->_getAllEntities())
        for (const SettingsPtr& record : list) {
            const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
            if (fish && !fish->_freeze) return false;
        }
    return true;
}

std::string GameLogicClassic::_getAchievement() const {
    if (m_goldFishReward && o_isGridCleared()) return Achievements::ACHIEVEMENT_GOLD_FISH;
    if (!m_isClassicLevel) {
        if (m_totalLifes >= m_ach4) return Achievements::ACHIEVEMENT_GOLD_FISH;
        if (m_totalLifes >= m_ach3) return Achievements::ACHIEVEMENT_STAR_3;
        if (m_totalLifes >= m_ach2) return Achievements::ACHIEVEMENT_STAR_2;
        if (m_totalLifes >= m_ach1) return Achievements::ACHIEVEMENT_STAR_1;
        return Achievements::ACHIEVEMENT_NONE;
    }
    // Limits are tried from the highest down, so the first one met is the best rank: with a
    // maximum of 1000, a score of 905 misses 960 but meets 900 and earns three stars.
    const double score = m_scoreCalculator->_getTotalScore();
    if (score >= GOAL_ACH_4 * m_maxScore) return Achievements::ACHIEVEMENT_GOLD_FISH;
    if (score >= GOAL_ACH_3 * m_maxScore) return Achievements::ACHIEVEMENT_STAR_3;
    if (score >= GOAL_ACH_2 * m_maxScore) return Achievements::ACHIEVEMENT_STAR_2;
    if (score >= GOAL_ACH_1 * m_maxScore) return Achievements::ACHIEVEMENT_STAR_1;
    return Achievements::ACHIEVEMENT_NONE;
}

void GameLogicClassic::o_showComboVoice(std::int32_t length) {
    for (const ComboVoice& voice : kComboVoices) {
        // The remembered length keeps a message from repeating when the same length is signalled
        // twice in one combo.
        if (voice.length != length || m_comboLevelVoice == length) continue;
        if (m_soundModel) m_soundModel->_playSoundFromFactoryID(voice.soundId);
        if (m_gameGUI) m_gameGUI->_showCombo(voice.message);
        m_comboLevelVoice = length;
    }
}

void GameLogicClassic::o_setProgress(double value) {
    if (!m_gameGUI) return;
    // The gold reward puts the largest 32-bit integer in place of every score, so later previews
    // cannot lower the meter.
    m_gameGUI->_setComboProgress(m_goldFishReward ? std::numeric_limits<std::int32_t>::max() : value);
}

}  // namespace morvi::engine
