/*
 * Decides at the start of each level which HUD parts, weapons and tutorials the player gets. The
 * constructor restores the HUD from counters in the profile, and _startLevel then opens more by
 * level id or by levels completed, writing a counter when a part opens. The m_...Enabled flags say
 * what holds now and can drop for a single level, while the counters remain. Within _startLevel
 * the order matters: old tutorials end first, general states are set next, and the tutorials come
 * last because they override those states.
 */
#include "ingame/PlayerProgressMediator.h"

#include <algorithm>

#include "engine/core/GameEngine.h"
#include "fonts/RegExpHelper.h"
#include "foundation/Constants.h"
#include "gui/PositionManager.h"
#include "ingame/BossManager.h"
#include "ingame/InGameGUI.h"
#include "ingame/MediatorShowSolution.h"
#include "ingame/PlayerProgressConst.h"
#include "platform/data/IllegalOperationError.h"
#include "soundEngine/SoundModel.h"

namespace morvi::ingame {

using foundation::Constants;
using C = PlayerProgressConst;

namespace {

InGameGUI& hudOf(engine::GameCoreMediator& gameCore) {
    // The cast gives null both for a missing HUD and for one of another type. As this runs in the
    // initialiser list, the constructor throws before any tutorial is built.
    auto* hud = dynamic_cast<InGameGUI*>(gameCore._getInGameGui());
    if (!hud) throw platform::IllegalOperationError("PlayerProgressMediator needs a HUD");
    return *hud;
}

bool atOrAfter(const std::string& id, const std::string& from) { return fonts::RegExpHelper::_isFirstBiggerEq(id, from); }

}  // namespace

PlayerProgressMediator::PlayerProgressMediator(engine::GameCoreMediator& gameCore,
                                               playerProfile::PlayerProfile& profile, TutorialHandOnPlace& hand,
                                               TutorialHandMove& handMove, gui::TutorialViewPortManager& spotlight,
                                               IMessageOnScreen* message, foundation::IGlobalStage& globalStage,
                                               std::function<std::int64_t()> timer)
    : m_gameCore(gameCore),
      m_hud(hudOf(gameCore)),
      m_profile(profile),
      m_hand(hand),
      m_handMove(handMove),
      m_spotlight(spotlight) {
    engine::GameEngine& engine = m_gameCore._getGameEngine();
    InGameSuperWeaponMediator& weapons = m_hud._getInGameSuperWeapontMediator();
    const double y2 = gui::PositionManager::_getPosition(2).y - 32;
    // Both weapon tutorials share the hand, the spotlight and the message with each other, which
    // is why o_cancelTutorials stops them all before a new one starts. The timer is copied, not
    // moved, as the second one needs it too.
    m_tutorialTransform = std::make_unique<TutorialSuperWeaponMediator>(engine, weapons, hand, spotlight, message,
                                                                        globalStage, timer);
    m_tutorialTransform->_init(88, static_cast<std::int32_t>(y2 + 200), static_cast<std::int32_t>(Constants::_getPixelX(3)),
                               static_cast<std::int32_t>(Constants::_getPixelY(3)));
    m_tutorialImplosion = std::make_unique<TutorialSuperWeaponMediator>(engine, weapons, hand, spotlight, message,
                                                                        globalStage, timer);
    m_tutorialImplosion->_init(88, static_cast<std::int32_t>(y2 + 308), static_cast<std::int32_t>(Constants::_getPixelX(4)),
                               static_cast<std::int32_t>(Constants::_getPixelY(4)));
    // The cast gives null when the game core holds another kind of mediator, and the tutorial is
    // then built with that null.
    auto* hints = dynamic_cast<MediatorShowSolution*>(m_gameCore._getMediatorShowSolution());
    m_tutorialSolution = std::make_unique<TutorialShowSolutionMediator>(hints, engine, m_hud, hand, spotlight);
    // The solution button stands at layout point 23 on every stage: (88, y2 + 92) on a
    // stage 480 high, and the same spot of the button on taller ones.
    const auto button = gui::PositionManager::_getPosition(23);
    m_tutorialSolution->_init(static_cast<std::int32_t>(button.x + 58), static_cast<std::int32_t>(button.y + 60));

    // Parts opened in an earlier run are shown again from the profile, before any level starts.
    m_comboEnabled = o_counter(C::ENABLED_COMBO_COMPONENT);
    m_hud._getComberComponent()._getGraphics()->visible(m_comboEnabled);
    m_lifeEnabled = o_counter(C::ENABLED_LIFE_COMPONENT);
    m_hud._getLifeComponent()._getGraphics()->visible(m_lifeEnabled);
    m_videoEnabled = o_counter(C::ENABLED_COLLECT_VIDEO_BUTTON);
    m_solutionEnabled = o_counter(C::ENABLED_SHOW_SOLUTION_BUTTON);
    m_hud._showSolutionButton(m_solutionEnabled);
}

// The hand's slot captures this object, so it is disconnected here.
PlayerProgressMediator::~PlayerProgressMediator() { o_removeTapHand(); }

// A counter serves as a yes or no: exactly 1 means opened, and any other value means not yet.
bool PlayerProgressMediator::o_counter(const std::string& id) const { return m_profile._getPlayerActionTimes(id) == 1; }

void PlayerProgressMediator::o_setCounter(const std::string& id) { m_profile._setPlayerActionTimes(id, 1); }

// Can be repeated freely: an item is listed at most once, and taking out one that is not there
// does nothing.
void PlayerProgressMediator::o_allow(const std::string& item, bool allowed) {
    auto it = std::find(m_allowedItems.begin(), m_allowedItems.end(), item);
    if (allowed && it == m_allowedItems.end()) m_allowedItems.push_back(item);
    if (!allowed && it != m_allowedItems.end()) m_allowedItems.erase(it);
}

TutorialSuperWeaponMediator& PlayerProgressMediator::_getTutorialSuperWeapon(std::int32_t weaponId) {
    // Any id other than the implosion's gets the transform tutorial.
    return weaponId == PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION ? *m_tutorialImplosion
                                                                               : *m_tutorialTransform;
}

void PlayerProgressMediator::o_cancelTutorials() {
    o_removeTapHand();
    m_tutorialTransform->_cancel();
    m_tutorialImplosion->_cancel();
    if (m_tutorialSolution->_getState() != TutorialShowSolutionMediator::State::Idle) m_tutorialSolution->_cancel(true);
}

void PlayerProgressMediator::_startLevel(const std::string& levelID, bool isFirstWorld) {
    // Whatever the last level left running ends here, with its spotlight and timers.
    o_cancelTutorials();
    const std::int32_t n = fonts::RegExpHelper::_getLevelNumber(levelID);
    Constants::_FISH_SHOT_SPEED = C::_shotSpeed(n, isFirstWorld);
    // The list is built afresh for each level, so an item not allowed again below is not allowed
    // on this level.
    m_allowedItems.clear();

    // This looks at the furthest level the player has reached, not at the one starting, so
    // replaying an early level opens it too.
    if (!m_videoEnabled &&
        fonts::RegExpHelper::_getLevelNumber(m_profile._getPlayerMaxLevelPlayed()) >= C::ENABLED_COLLECT_VIDEO_BUTTON_VALUE) {
        o_setCounter(C::ENABLED_COLLECT_VIDEO_BUTTON);
        m_videoEnabled = true;
    }
    // The match is exact: starting a later level does not open the life read-out if its counter is
    // unset. The combo meter below follows the same rule.
    if (!m_lifeEnabled && levelID == C::ENABLED_LIFE_COMPONENT_LEVEL_ID) {
        o_setCounter(C::ENABLED_LIFE_COMPONENT);
        m_hud._getLifeComponent()._getGraphics()->visible(true);
        m_lifeEnabled = true;
    }
    if (!m_comboEnabled && levelID == C::ENABLED_COMBO_COMPONENT_LEVEL_ID) {
        o_setCounter(C::ENABLED_COMBO_COMPONENT);
        m_hud._getComberComponent()._getGraphics()->visible(true);
        m_comboEnabled = true;
    }
    const bool boss = BossManager::_isBossInLevel(levelID);
    // A boss level hides the meter and drops the flag but leaves the counter at 1, which brings
    // the meter back on the next level without a boss.
    if (!boss && o_counter(C::ENABLED_COMBO_COMPONENT)) {
        m_hud._getComberComponent()._getGraphics()->visible(true);
        m_comboEnabled = true;
    } else if (boss) {
        m_hud._getComberComponent()._getGraphics()->visible(false);
        m_comboEnabled = false;
    }
    // Boss levels and weapon tutorials clear only the flag, so this branch also turns the button
    // back on at the next level from the unlocking one onwards.
    if (!m_solutionEnabled && atOrAfter(levelID, C::UNLOCK_SHOW_SOLUTION_BUTTON)) {
        m_hud._showSolutionButton(true);
        o_setCounter(C::ENABLED_SHOW_SOLUTION_BUTTON);
        m_solutionEnabled = true;
    }
    if (boss) {
        m_hud._showSolutionButton(false);
        m_solutionEnabled = false;
    }
    // Must follow both changes to the flag above, so that the allowed item agrees with the button.
    o_allow(ITEM_SHOW_SOLUTION, m_solutionEnabled);

    InGameSuperWeaponMediator& weapons = m_hud._getInGameSuperWeapontMediator();
    const std::int32_t won = m_profile._getLevelCompletedCounter();
    // The panel opens one win before the weapon does: with 23 levels completed it is shown in time
    // for the tutorial on level_23, while the weapon's normal state needs 24. Once m_panelFixed is
    // set, the panel is left as it stands.
    if (!m_panelFixed) weapons._showPanel(won >= C::SUPERWEAPON_2_ENABLED_VALUE - 1);

    // Nothing carries over from a tutorial level: both weapons and the solution lose their free
    // use here, and the branches below grant it again where it is due.
    weapons._superWeaponFree(PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION, false);
    weapons._superWeaponFree(PrototypesSuperWeaponDefinition::SUPERWEAPON_TRANSFORM, false);
    m_hud._solutionSetFreeValue(false);
    m_hud._solutionButtonState(m_hud._isSolutionProgressCompleted() ? SuperWeaponItem::_STATE_COMPLETED
                                                                    : SuperWeaponItem::_STATE_NORMAL);

    // The later stage is tested first, since a player that far may well meet the second condition
    // too, which would lock the implosion again. With fewer than 24 completed and an earlier
    // level, neither branch touches the weapon states.
    if (atOrAfter(levelID, C::SUPERWEAPON_3_FIRST_TIME_LEVEL_ID)) {
        o_allow(ITEM_LIGHTING, true);
        o_allow(ITEM_HUMUS, true);
        m_panelFixed = true;
        weapons._superWeaponState(PrototypesSuperWeaponDefinition::SUPERWEAPON_TRANSFORM, SuperWeaponItem::_STATE_NORMAL);
        weapons._superWeaponState(PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION, SuperWeaponItem::_STATE_NORMAL);
    } else if (won >= C::SUPERWEAPON_2_ENABLED_VALUE) {
        o_allow(ITEM_LIGHTING, true);
        o_allow(ITEM_HUMUS, false);
        weapons._superWeaponState(PrototypesSuperWeaponDefinition::SUPERWEAPON_TRANSFORM, SuperWeaponItem::_STATE_NORMAL);
        weapons._superWeaponState(PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION, SuperWeaponItem::_STATE_LOCKED);
    }

    if (levelID == C::TUTORIAL_1_TOUCH_LEVEL_ID) o_showTapHand(2, 2);
    if (levelID == C::TUTORIAL_2_TOUCH_LEVEL_ID) o_showTapHand(4, 2);
    // These run after the states above, because o_weaponTutorial replaces the weapon's state with
    // the first-run one.
    if (levelID == C::SUPERWEAPON_2_FIRST_TIME_LEVEL_ID)
        o_weaponTutorial(PrototypesSuperWeaponDefinition::SUPERWEAPON_TRANSFORM, *m_tutorialTransform);
    if (levelID == C::SUPERWEAPON_3_FIRST_TIME_LEVEL_ID)
        o_weaponTutorial(PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION, *m_tutorialImplosion);

    if (levelID == C::ENABLED_SHOW_SOLUTION_TUTORIAL_1 || levelID == C::ENABLED_SHOW_SOLUTION_TUTORIAL_2 ||
        levelID == C::ENABLED_SHOW_SOLUTION_TUTORIAL_3) {
        m_hud._solutionSetFreeValue(true);
        // The solution is free on these levels on every visit, but the tutorial runs only while no
        // step of this level has been revealed.
        if (m_profile._getLevelSolutionCounter(levelID) == 0) {
            m_hud._solutionButtonState(m_hud._isSolutionProgressCompleted() ? SuperWeaponItem::_STATE_COMPLETED_AND_FIRTS_RUN
                                                                            : SuperWeaponItem::_FIRST_RUN);
            m_tutorialSolution->_cancel(true);
            m_tutorialSolution->_start();
            soundEngine::SoundModel::_playSoundFromFactoryID(SUPERWEAPON_UNLOCKED);
        }
    }

    if (levelID == C::SHOW_POP_UP_COMBO_METER) {
        // The signal goes out each time the level starts, and its value is true only once. The
        // counter is written before the dispatch, so a handler that reads the profile already
        // finds it set.
        const bool firstTime = !o_counter(C::SHOW_POP_UP_COMBO_METER_FIRST_TIME);
        if (firstTime) o_setCounter(C::SHOW_POP_UP_COMBO_METER_FIRST_TIME);
        SIGNAL_SHOW_INFO_COMOBETER.dispatch(firstTime);
    }
    if (levelID == C::SHOW_POP_UP_HEALTH) {
        const bool firstTime = !o_counter(C::SHOW_POP_UP_LIFE_FIRST_TIME);
        if (firstTime) o_setCounter(C::SHOW_POP_UP_LIFE_FIRST_TIME);
        SIGNAL_SHOW_INFO_HEALTH.dispatch(firstTime);
    }
}

void PlayerProgressMediator::o_weaponTutorial(std::int32_t weaponId, TutorialSuperWeaponMediator& tutorial) {
    // The solution button gives way to the weapon for this level. Flag and item are cleared with
    // it, undoing what _startLevel has just allowed.
    m_hud._showSolutionButton(false);
    m_solutionEnabled = false;
    o_allow(ITEM_SHOW_SOLUTION, false);
    InGameSuperWeaponMediator& weapons = m_hud._getInGameSuperWeapontMediator();
    weapons._superWeaponFree(weaponId, true);
    weapons._superWeaponState(weaponId, SuperWeaponItem::_FIRST_RUN);
    tutorial._cancel();
    tutorial._start();
    soundEngine::SoundModel::_playSoundFromFactoryID(SUPERWEAPON_UNLOCKED);
}

void PlayerProgressMediator::o_showTapHand(std::int32_t column, std::int32_t row) {
    // Ends a hand still showing, so that its slot is dropped before a new one is stored.
    o_removeTapHand();
    m_tapHandPending = true;
    m_hand._setPosition(Constants::_getPixelX(column), Constants::_getPixelY(row), -2.25);
    m_hand._activate(true);
    // The first change of the engine's calculating status takes the hand away, whichever value it
    // carries.
    m_tapHandSlot = m_gameCore._getGameEngine().SIGNAL_CHANGE_CALCULATING_STATUS.connect([this](bool) {
        o_removeTapHand();
    });
}

void PlayerProgressMediator::o_removeTapHand() {
    // The tutorials use the same hand. Without this test, a call with no tap hand showing would
    // switch off a hand that one of them has up.
    if (!m_tapHandPending) return;
    m_tapHandPending = false;
    m_hand._activate(false);
    m_tapHandSlot.disconnect();
}

void PlayerProgressMediator::_activate(bool activate) {
    // Only switching off has an effect; tutorials start from _startLevel alone.
    if (!activate) o_cancelTutorials();
}

// Only the solution tutorial is driven from here; the weapon tutorials were given the global stage
// and the timer when built.
void PlayerProgressMediator::_update() { m_tutorialSolution->_update(); }

}  // namespace morvi::ingame
