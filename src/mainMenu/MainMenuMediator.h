#pragma once
// Builds the whole menu from the level database's categories, is the menus'
// one entry point for the rest of the game, and reports the player's menu
// choices as signals. Level items are created in time slices of the runtime
// timer; SIGNAL_INICIALIZED follows the last one, always through a timer.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "interfaces/IMainMenuMediator.h"
#include "leaderBoard/ScreenLeaderBoard.h"
#include "loaders/LevelLoader.h"
#include "loaders/MainDataBase.h"
#include "mainMenu/ScreenDefault.h"
#include "mainMenu/ScreenEngine.h"
#include "mainMenu/ScreenExtra.h"
#include "mainMenu/ScreenMainMenu.h"
#include "mainMenu/levelSelector/ScreenLevelSelector.h"
#include "mainMenu/worldSelector/ScreenWorldSelector.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::mainMenu {

class MainMenuMediator : public interfaces::IMainMenuMediator {
public:
    static constexpr double BATCH_LEVELS = 350;
    static constexpr double NEXT_SLICE_MS = 30;
    static constexpr double INICIALIZED_MS = 6;

    using WorldSelector = ScreenWorldSelector;
    using LevelSelector = ScreenLevelSelector;

    MainMenuMediator(const loaders::CategoryList& categoryDefs, loaders::MainDataBase& mainDatabase,
                     gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                     playerProfile::PlayerProfile& playerProfile, platform::Runtime& runtime);
    ~MainMenuMediator() override;

    platform::Signal<>& SIGNAL_INICIALIZED() override { return m_signalInicialized; }

    void _show() override { m_screenEngine->_show(); }
    void _hide() override { m_screenEngine->_hide(); }
    void _update() override { m_screenEngine->_update(); }
    void _changeScreen(const std::string& screenId, std::int32_t type);
    std::optional<std::string> _getCurrentScreenId() const { return m_screenEngine->_getCurrentScreenId(); }
    bool _isShowed() const { return m_screenEngine->_isShowed(); }
    void _remove() { m_screenEngine->_remove(); }
    const loaders::CategoryList& _getCategoryDefs() const { return m_categoryDefs; }
    // The player's 0-based rank.
    std::int32_t _playerCurrenPosition() { return m_leaderBoard->_playerCurrenPosition(); }
    void _setConectionStatus(bool online) override;
    // The back key while a world selector plays the story: the video ends
    // and the menus stay where they are. False when no story plays there.
    bool _endStoryVideo();

    void _setLevelStatus(const std::string& levelId, const std::string& status,
                         const std::string& achievements) override;
    void _selectLevelD(const std::string& levelId, bool animateOn) override;
    void _selectLevelInWorld(const std::string& worldId, const std::string& levelId, bool animateOn) override;
    void _selectLevelLastInWorld(const std::string& worldId) override;
    void _selectWorld(const std::string& worldId, bool withAnimation) override;
    void _setStatusOnWorld(const std::string& worldId, const std::string& status) override;
    void _setStarsOnWorld(const std::string& worldId, std::int32_t playerStars, std::int32_t maximumStars) override;
    void _setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                std::int32_t maximumGoldFishies) override;
    void _setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed,
                           std::int32_t totalLevels) override;
    void _setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime);
    void _setPlayerLevelLast(const std::string& levelID) override;
    void _newsButtonVisible(bool visible) { m_mainMenu->_newsButtonVisible(visible); }
    void _achievemetnsButtonNew() { m_mainMenu->_achievemetnsButtonNew(); }
    void _achievemetnsButtonVisible(bool visible) { m_mainMenu->_achievemetnsButtonVisible(visible); }
    void _achievemetnsButtonLighting(bool visible) { m_mainMenu->_achievemetnsButtonLighting(visible); }

    ScreenEngine& _getScreenEngine() const { return *m_screenEngine; }
    ScreenMainMenu& _getMainMenu() const { return *m_mainMenu; }
    // The application's version text for the extras screen.
    void _setVersion(const std::string& version) { m_extra->_setVersion(version); }
    bool _isInicialized() const { return m_inicialized; }

    platform::Signal<const std::string&> SIGNAL_START_LEVEL_ID;
    platform::Signal<> SIGNAL_POP_UP_CHANGE_NICK;
    platform::Signal<> SIGNAL_POP_UP_SHOP_SKIN;
    platform::Signal<> SIGNAL_POP_UP_COMMING_SOON;
    // A tap on a locked world's card: how that world opens.
    platform::Signal<> SIGNAL_POP_UP_WORLD_LOCKED;
    platform::Signal<const std::string&> SIGNAL_BUY_WORLD;
    platform::Signal<> SIGNAL_POP_UP_NEWS;
    platform::Signal<> SIGNAL_POP_UP_OPEN_ACHIEVEMETNS;
    platform::Signal<bool> SIGNAL_PLAY_VIDEO;
    platform::Signal<> SIGNAL_OPEN_SECRED;

private:
    template <class Screen, class... Args>
    Screen* o_make(Args&&... args);
    void o_register(const std::string& key, ScreenDefault* screen) { m_screenEngine->_addScreen(key, screen); }
    void o_createLevelsItems();
    // The selectors the progress goes to; the engine raises for a key never registered.
    LevelSelector* o_levelSelector(const std::string& worldId) const;
    WorldSelector* o_worldSelector(const std::string& categoryId) const;
    // A world card's click: its type and status.
    void o_worldItemClick(const std::string& type, const std::string& status);
    void o_levelClick(const std::string& levelId) { SIGNAL_START_LEVEL_ID.dispatch(levelId); }

    loaders::CategoryList m_categoryDefs;
    loaders::MainDataBase& m_mainDatabase;
    foundation::IGlobalStage& m_globalStage;
    playerProfile::PlayerProfile& m_playerProfile;
    platform::Runtime& m_runtime;

    // Declared before the engine: the engine goes first and leaves them.
    std::vector<std::unique_ptr<ScreenDefault>> m_screens;
    std::unique_ptr<ScreenEngine> m_screenEngine;
    ScreenMainMenu* m_mainMenu = nullptr;
    leaderBoard::ScreenLeaderBoard* m_leaderBoard = nullptr;
    platform::Connection m_nickSlot;
    ScreenExtra* m_extra = nullptr;
    WorldSelector* m_worldSelector = nullptr;
    std::map<std::string, LevelSelector*> m_levelSelectors;
    std::map<std::string, WorldSelector*> m_worldSelectors;

    std::size_t m_categoryIndex = 0;
    std::size_t m_worldIndex = 0;
    std::size_t m_levelIndex = 0;
    platform::TimerId m_sliceTimer = 0;
    platform::TimerId m_readyTimer = 0;
    bool m_inicialized = false;
    platform::Signal<> m_signalInicialized;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::mainMenu
