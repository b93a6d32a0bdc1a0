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
    auto relay = [this](platform::Signal<>& from, auto to) {
        m_slots.emplace_back(&from, from.add(to));
    };
    popUp::PopUpLevelCompleted& d = m_popUpLevelCompleted;
    relay(d.SIGNAL_RESET, [this] { _resetFromLevelCompleted(); });
    relay(d.SIGNAL_BACK_TO_MAIN_MENU, [this] { _backToMainMenu(); });
    relay(d.SIGNAL_NEXT_LEVEL, [this] { _nextFromLevelCompleted(); });
    relay(d.SIGNAL_NEXT_WORLD, [this] { _nextFromWorld(); });
    relay(d.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT, [this] { SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.dispatch(); });
    relay(d.SIGNAL_GOLD_ANIMATION_FINISH, [this] { SIGNAL_GOLD_ANIMATION_FINISH.dispatch(); });
    relay(d.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS, [this] { SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS.dispatch(); });
    relay(d.SIGNAL_SHOW_INFOBOX_GOLD_FISH, [this] { SIGNAL_SHOW_INFOBOX_GOLD_FISH.dispatch(); });
    relay(d.SIGNAL_HIDE_INFOBOX, [this] { SIGNAL_HIDE_INFOBOX.dispatch(); });

    m_pauseButton = std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1,
                                                           config::BitmapkontextNames::signPause, gstage::UserData{},
                                                           PAUSE_ICON_X, PAUSE_ICON_Y);
    m_holder->_setPivotOnTextureByPercent(0, 0);
    m_holder->mouseEnabled(true);
    m_holder->mouseChildren(true);
    m_holder->addChild(*m_pauseButton->_getGraphics());
    m_guiManager._getLayer()._addChild(m_holder);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_MENU_IN_GAME, *m_holder);
    m_pauseButton->SIGNAL_CLICK.add([this](const gstage::UserData&) { _openMainMenuInGame(); });
}

MainMenuInGameMediator::~MainMenuInGameMediator() {
    for (auto& [signal, slot] : m_slots) signal->remove(slot);
    m_guiManager._getLayer()._removeChild(m_holder);
    m_pauseButton.reset();
    m_holder->removeChildren();
    gui::StaticManager::_setSpriteGUI(m_holder);
}

void MainMenuInGameMediator::_activate(bool activate) { m_pauseButton->_getGraphics()->active(activate); }

void MainMenuInGameMediator::_resetFromLevelCompleted() {
    SIGNAL_INGAME_MENU_RESET_LEVEL.dispatch();
    m_popUpLevelCompleted._activate(false);
}

void MainMenuInGameMediator::_backToMainMenu() {
    SIGNAL_INGAME_MENU_BACK_TO_MENU.dispatch();
    m_popUpLevelCompleted._activate(false);
}

void MainMenuInGameMediator::_levelCompleted(const std::string& levelId, const std::string& oldResult,
                                             const std::string& newResult, bool buyable, bool victoryCurrent, bool,
                                             bool victoryAllTime, const std::vector<std::int32_t>& addGold,
                                             bool worldCompleted, bool, bool showCollectButton) {
    popUp::PopUpLevelCompleted& d = m_popUpLevelCompleted;
    if (worldCompleted) d._setNextWorldInfo();
    else d._setNextLevelInfo();
    if (showCollectButton) d._showCollect();
    else d._hideCollect();
    d._setAddGoldInfo(addGold);
    d._setVictory(victoryCurrent, victoryAllTime, oldResult, newResult);
    const std::int32_t n = fonts::RegExpHelper::_getLevelNumber(levelId);
    localisation::Localization::_mapAndUpdateAdvanced(d._getLevelName(),
                                                      localisation::Localization::POPUP_LEVEL_COMPLETED_LEVEL_NAME,
                                                      std::to_string(n + 1));
    if (buyable) d._setBuyableLevel();
    else d._setFreeNextLevel();
}

}  // namespace morvi::mainMenu
