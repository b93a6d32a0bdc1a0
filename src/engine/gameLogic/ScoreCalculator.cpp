/*
 * Counts bursts into combos and adds each finished combo to the level score. Burst signals from
 * the managers open or lengthen a combo; a move's end, a removal or a tap on a fish with more than
 * one life can close it. The total grows only on closing, so until then the score signals carry a
 * preview: the total plus the combo's score at its present length.
 */
#include "engine/gameLogic/ScoreCalculator.h"

#include "engine/core/GameEngine.h"
#include "engine/core/managers/EntityManager.h"
#include "engine/core/managers/SuperWeaponManager.h"
#include "engine/core/vo/FishLifesVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

ScoreCalculator::ScoreCalculator(GameEngine& gameEngine) : m_gameEngine(gameEngine) {
    m_managers = {m_gameEngine._getManagerEntity(BasicManager::ENTITY_MANAGER_FISH_CROSS),
                  m_gameEngine._getManagerEntity(BasicManager::ENTITY_MANAGER_FISH_CROSS_DIAGONAL),
                  m_gameEngine._getManagerEntity(BasicManager::ENTITY_MANAGER_FISH_DIRECTLY),
                  m_gameEngine._getManagerSuperWeapon(BasicManager::SUPERWEAPON_TRANSFORM),
                  m_gameEngine._getManagerSuperWeapon(BasicManager::SUPERWEAPON_IMPLOSION)};
    // Kept apart from m_dispatchSlots, so a tap can still close an open combo after
    // _dispatchActivate(false).
    m_clickSlot = m_gameEngine.SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE.connect(
        [this](const SettingsPtr& record) { o_onClick(record); });
    _dispatchActivate(true);
}

double ScoreCalculator::_scoreComboFunction(std::int32_t count) {
    if (count <= 0) throw platform::IllegalOperationError("count nemoze byt mensi ako 0");
    if (count > MAX_SCORED_COMBO) return 0;
    const double n = count;
    // One burst gives 1 + 14 - 7 = 8, three give 6 + 42 - 7 = 41 and 36 give 666 + 504 - 7 = 1163;
    // a 37th takes the combo back to 0.
    return n * (n + 1) / 2 + 14 * n - 7;
}

void ScoreCalculator::_dispatchActivate(bool activate) {
    // Without this return a second activation would connect the listeners again and count each
    // burst twice.
    if (activate == m_dispatch) return;
    if (activate) {
        for (std::size_t i = 0; i < m_managers.size(); ++i)
            if (m_managers[i])
                m_dispatchSlots += m_managers[i]->SIGNAL_ENTITY_DESTROY_IN_ENGINE.connect(
                    [this](const SettingsPtr& record, bool addToCombo, bool overrideGraphics) {
                        o_onDestroy(record, addToCombo, overrideGraphics);
                    });
        m_dispatchSlots += m_gameEngine.SIGNAL_CHANGE_CALCULATING_STATUS.connect(
            [this](bool calculating) { o_onCalculating(calculating); });
        m_dispatchSlots +=
            m_gameEngine.SIGNAL_REMOVED_ENTITY.connect([this](const SettingsPtr& record) { o_onRemoved(record); });
    } else {
        m_dispatchSlots.clear();
    }
    m_dispatch = activate;
}

void ScoreCalculator::_reset() {
    m_totalScore = 0;
    m_scoreFromCombo = 0;
    m_comboCount = 0;
    m_scoreFromFishiesInCombo = 0;
    m_comboInProgress = false;
}

void ScoreCalculator::o_onDestroy(const SettingsPtr& record, bool addToCombo, bool) {
    if (!addToCombo || !o_canCount(record->_id)) return;
    if (!m_comboInProgress) o_startCombo();
    ++m_comboCount;
    m_scoreFromCombo = _scoreComboFunction(m_comboCount);
    // Sent before the preview is updated. From a total of 0 the first burst sends (0, 1) then (8,
    // 1), the second (8, 2) then (24, 2).
    SIGNAL_PREVIEW_SCORE_FROM_FISHIES.dispatch(m_scoreFromFishiesInCombo, m_comboCount);
    m_scoreFromFishiesInCombo = m_totalScore + m_scoreFromCombo;
    SIGNAL_PREVIEW_SCORE_FROM_COMBO.dispatch(m_scoreFromFishiesInCombo, m_comboCount);
}

void ScoreCalculator::o_onCalculating(bool calculating) {
    if (!calculating && m_comboInProgress && !m_gameEngine._isEntityInEngineVector(m_waitFromRemove)) o_endCombo();
}

void ScoreCalculator::o_onRemoved(const SettingsPtr&) {
    // Can close the combo before the move ends; o_onCalculating then finds none open, and its
    // check keeps o_endCombo from throwing.
    if (m_comboInProgress && !m_gameEngine._isEntityInEngineVector(m_isNotEmpty)) o_endCombo();
}

void ScoreCalculator::o_onClick(const SettingsPtr& record) {
    // The lives alone decide: an iced fish with 2 lives closes the combo too.
    const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
    if (m_comboInProgress && fish && fish->_lifes > 1) o_endCombo();
}

void ScoreCalculator::o_startCombo() {
    if (m_comboInProgress) throw platform::IllegalOperationError("2x startcombo nieje mozne");
    m_comboInProgress = true;
    m_comboCount = 0;
    m_scoreFromCombo = 0;
    SIGNAL_START_COMBO.dispatch();
}

void ScoreCalculator::o_endCombo() {
    if (!m_comboInProgress) throw platform::IllegalOperationError("2x startcombo nieje mozne");
    m_comboInProgress = false;
    m_totalScore += m_scoreFromCombo;
    // The next combo's first preview signal starts from this value.
    m_scoreFromFishiesInCombo = m_totalScore;
    SIGNAL_TOTAL_SCORE.dispatch(m_totalScore);
    SIGNAL_END_COMBO.dispatch();
}

}  // namespace morvi::engine
