/*
 * Turns the events of the level-completed dialog into this class's own signals and fills that
 * dialog from a level's results. The constructor makes the connections and puts the pause button
 * on the GUI layer inside a holder, where it stays until the destructor takes it down. Some dialog
 * events pass through methods, because two of them also close the dialog; the rest are relayed
 * unchanged.
 */
#include "mainMenu/MainMenuInGameMediator.h"

#include "config/BitmapkontextNames.h"
#include "fonts/RegExpHelper.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::mainMenu {

namespace {
constexpr std::int32_t PAUSE_ICON_X = 30;
constexpr std::int32_t PAUSE_ICON_Y = 14;
}  // namespace

MainMenuInGameMediator::MainMenuInGameMediator(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                               popUp::PopUpLevelCompleted& popUpLevelCompleted,
                                               playerProfile::PlayerSession& playerSession)
    : m_guiManager(guiManager),
      m_globalStage(globalStage),
      m_popUpLevelCompleted(popUpLevelCompleted),
      m_playerSession(playerSession),
      m_holder(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::SCREEN_BUTTON, nullptr, 0)) {
    popUp::PopUpLevelCompleted& d = m_popUpLevelCompleted;
    // The connections are kept in m_slots. As the last member declared it is destroyed first,
    // before the signals that the relays dispatch into.
    m_slots += d.SIGNAL_RESET.connect([this] { _resetFromLevelCompleted(); });
    m_slots += d.SIGNAL_BACK_TO_MAIN_MENU.connect([this] { _backToMainMenu(); });
    // Next level and next world only dispatch a signal and leave the dialog as it is, unlike the
    // two handlers above.
    m_slots += d.SIGNAL_NEXT_LEVEL.connect([this] { _nextFromLevelCompleted(); });
    m_slots += d.SIGNAL_NEXT_WORLD.connect([this] { _nextFromWorld(); });
    m_slots += relay(d.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT, SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT);
    m_slots += relay(d.SIGNAL_GOLD_ANIMATION_FINISH, SIGNAL_GOLD_ANIMATION_FINISH);
    m_slots += relay(d.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS, SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS);
    m_slots += relay(d.SIGNAL_SHOW_INFOBOX_GOLD_FISH, SIGNAL_SHOW_INFOBOX_GOLD_FISH);
    m_slots += relay(d.SIGNAL_HIDE_INFOBOX, SIGNAL_HIDE_INFOBOX);

    m_pauseButton = std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1,
                                                           config::BitmapkontextNames::signPause, gstage::UserData{},
                                                           PAUSE_ICON_X, PAUSE_ICON_Y);
    m_holder->_setPivotOnTextureByPercent(0, 0);
    m_holder->mouseEnabled(true);
    m_holder->mouseChildren(true);
    m_holder->addChild(*m_pauseButton->_getGraphics());
    m_guiManager._getLayer()._addChild(m_holder);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_MENU_IN_GAME, *m_holder);
    // The listener captures this, which holds because the button is owned here and the destructor
    // resets it.
    m_pauseButton->SIGNAL_CLICK.add([this](const gstage::UserData&) { _openMainMenuInGame(); });
}

MainMenuInGameMediator::~MainMenuInGameMediator() {
    // The reverse of the setup: the holder leaves the layer, the button is destroyed, and the
    // holder is emptied before it goes back to StaticManager, so that it carries no old children.
    m_guiManager._getLayer()._removeChild(m_holder);
    m_pauseButton.reset();
    m_holder->removeChildren();
    gui::StaticManager::_setSpriteGUI(m_holder);
}

void MainMenuInGameMediator::_activate(bool activate) { m_pauseButton->_getGraphics()->active(activate); }

// Sends the same signal as _resetFromInGameMenu, so listeners handle both resets alike; only the
// closing of the dialog is added.
void MainMenuInGameMediator::_resetFromLevelCompleted() {
    SIGNAL_INGAME_MENU_RESET_LEVEL.dispatch();
    m_popUpLevelCompleted._activate(false);
}

void MainMenuInGameMediator::_backToMainMenu() {
    SIGNAL_INGAME_MENU_BACK_TO_MENU.dispatch();
    m_popUpLevelCompleted._activate(false);
}

// The same dialog serves one level after another, so each choice below sets one state or the other
// explicitly. With a branch left out, the setting of an earlier level would remain.
void MainMenuInGameMediator::_levelCompleted(const std::string& levelId, const std::string& oldResult,
                                             const std::string& newResult, bool buyable, bool victoryCurrent, bool,
                                             bool victoryAllTime, const std::vector<std::int32_t>& addGold,
                                             bool worldCompleted, bool, bool showCollectButton) {
    popUp::PopUpLevelCompleted& d = m_popUpLevelCompleted;
    // Finishing the world takes precedence: the dialog then announces the next world instead of
    // the next level.
    if (worldCompleted) d._setNextWorldInfo();
    else d._setNextLevelInfo();
    if (showCollectButton) d._showCollect();
    else d._hideCollect();
    d._setAddGoldInfo(addGold);
    d._setVictory(victoryCurrent, victoryAllTime, oldResult, newResult);
    // The number is raised by one for display, so a result of 4 is shown as level 5.
    const std::int32_t n = fonts::RegExpHelper::_getLevelNumber(levelId);
    localisation::Localization::_mapAndUpdateAdvanced(d._getLevelName(),
                                                      localisation::Localization::POPUP_LEVEL_COMPLETED_LEVEL_NAME,
                                                      std::to_string(n + 1));
    if (buyable) d._setBuyableLevel();
    else d._setFreeNextLevel();
}

}  // namespace morvi::mainMenu
