/*
 * Builds the menu's screens, registers them under their ids and passes their requests on as
 * signals of this class. The constructor makes the screens in one go, but the level items are made
 * in time-limited slices driven by a timer, and a signal tells when the last one is done. After
 * that, the setters take a world or level id, work out its parent and forward the value to the
 * selector responsible. Two maps lead from ids to selectors; the screens themselves belong to
 * m_screens, so the maps hold plain pointers.
 */
#include "mainMenu/MainMenuMediator.h"

#include <utility>

#include "loaders/vo/levelDef/CategoryDef.h"
#include "loaders/vo/levelDef/WorldDef.h"
#include "mainMenu/ScreenArena.h"
#include "mainMenu/ScreenCategories.h"
#include "mainMenu/ScreenCredits.h"
#include "mainMenu/ScreenPlayVideo.h"
#include "mainMenu/ScreenGroupSelector.h"
#include "mainMenu/ScreenLevelEditor.h"
#include "mainMenu/worldSelector/WorldItemAbstract.h"

namespace morvi::mainMenu {

namespace {
using S = ScreenDefault;
}  // namespace

// Ownership goes to m_screens and the caller gets a plain pointer. It stays valid while the vector
// grows, because only the unique_ptr moves, not the screen.
template <class Screen, class... Args>
Screen* MainMenuMediator::o_make(Args&&... args) {
    auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
    Screen* made = screen.get();
    m_screens.push_back(std::move(screen));
    return made;
}

MainMenuMediator::MainMenuMediator(const loaders::CategoryList& categoryDefs, loaders::MainDataBase& mainDatabase,
                                   gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                   playerProfile::PlayerProfile& playerProfile, platform::Runtime& runtime)
    : m_categoryDefs(categoryDefs),
      m_mainDatabase(mainDatabase),
      m_globalStage(globalStage),
      m_playerProfile(playerProfile),
      m_runtime(runtime) {
    // 1. The engine.
    m_screenEngine = std::make_unique<ScreenEngine>(guiManager, globalStage, runtime);
    m_relays += relay(m_screenEngine->SIGNAL_OPEN_SECRED, SIGNAL_OPEN_SECRED);

    // 2. The main screen; the menu starts hidden.
    const std::string firstCategory = m_categoryDefs.empty() ? std::string() : m_categoryDefs.front()->_categoryID;
    // Without categories the main screen gets an empty id, since front() must not be called on an
    // empty list.
    m_mainMenu = o_make<ScreenMainMenu>(guiManager, firstCategory, runtime);
    m_screenEngine->_hide();
    m_relays += relay(m_mainMenu->SIGNAL_SHOP_SKIN, SIGNAL_POP_UP_SHOP_SKIN);

    // 3. The fixed screens; the video screen's playing signal is relayed as
    // SIGNAL_PLAY_VIDEO.
    o_register(S::SCREEN_MAIN_MENU, m_mainMenu);
    o_register(S::SCREEN_CREDITS, o_make<ScreenCredits>(guiManager, globalStage));
    m_extra = o_make<ScreenExtra>(guiManager, playerProfile, runtime);
    o_register(S::SCREEN_EXTRA, m_extra);
    o_register(S::SCREEN_ARENA, o_make<ScreenArena>(guiManager, playerProfile));
    auto* video = o_make<ScreenPlayVideo>(guiManager, globalStage, playerProfile, runtime);
    m_relays += relay(video->SIGNAL_VIDEO_PLAY, SIGNAL_PLAY_VIDEO);
    o_register(S::SCREEN_PLAY_VIDEO, video);

    // 4. The main screen's news and trainings requests.
    m_relays += relay(m_mainMenu->SIGNAL_OPEN_NEWS, SIGNAL_POP_UP_NEWS);
    m_relays += relay(m_mainMenu->SIGNAL_OPEN_ACHIEVEMETNS, SIGNAL_POP_UP_OPEN_ACHIEVEMETNS);

    // 5. The categories placeholder.
    auto* categories = o_make<ScreenCategories>(guiManager);
    for (const auto& category : m_categoryDefs) categories->_addCategory(*category, category->_categoryID);
    o_register(S::SCREEN_CATEGORIES, categories);

    // 6. The leaderboard screen; its nickname request is relayed as
    // SIGNAL_POP_UP_CHANGE_NICK.
    m_leaderBoard = o_make<leaderBoard::ScreenLeaderBoard>(guiManager, globalStage, playerProfile,
                                                           [&runtime] { return runtime.wallClock(); },
                                                           [&runtime] { return runtime.random(); });
    m_relays += relay(m_leaderBoard->SIGNAL_SHOW_NICK_NAME_POP_UP, SIGNAL_POP_UP_CHANGE_NICK);
    // The handler uses m_leaderBoard, so it is connected only after that screen has been made.
    m_nickSlot = playerProfile.SIGNAL_PLAYER_NICK_NAME_CHANGED.connect(
        [this](const std::string& nick) { m_leaderBoard->_changePlayerNickName(nick); });
    o_register(S::SCREEN_LEADERBOARDS, m_leaderBoard);

    // 7. A world selector per category, a level (or group) selector per world.
    for (const auto& category : m_categoryDefs) {
        const std::string& categoryId = category->_categoryID;
        // The field is overwritten for each category and keeps the last one after the loop; the
        // map is what finds the selector of a given category.
        m_worldSelector = o_make<WorldSelector>(guiManager, categoryId, S::SCREEN_MAIN_MENU, globalStage,
                                                playerProfile, mainDatabase, runtime);
        m_worldSelectors[categoryId] = m_worldSelector;
        m_worldSelector->SIGNAL_WORLD_ITEM_CLICK.add(
            [this](const std::string& type, const std::string& status) { o_worldItemClick(type, status); });
        m_relays += relay(m_worldSelector->SIGNAL_WORLD_BUY, SIGNAL_BUY_WORLD);
        m_relays += relay(m_worldSelector->SIGNAL_PLAY_VIDEO, SIGNAL_PLAY_VIDEO);
        o_register(categoryId, m_worldSelector);
        for (const auto& world : category->_worlds) {
            const std::string worldId = m_mainDatabase._getID(world).value_or(std::string());
            m_worldSelector->_addWorldItem(worldId, worldId, world->_iconID, world->_type);
            // Only classic worlds enter m_levelSelectors. A world of another type is registered as
            // a screen but has no entry there, so o_levelSelector gives null for it and the level
            // setters leave it alone.
            if (category->_type == loaders::CategoryDef::TYPE_CLASSIC) {
                auto* levels = o_make<LevelSelector>(guiManager, categoryId, globalStage, runtime);
                levels->SIGNAL_CLICK_ON_LEVEL.add([this](const std::string& id) { o_levelClick(id); });
                m_levelSelectors[worldId] = levels;
                o_register(worldId, levels);
            } else {
                o_register(worldId, o_make<ScreenGroupSelector>(guiManager, categoryId));
            }
        }
        // Called once per category, after its last world item has been added.
        m_worldSelector->_init();
    }

    // 8. The level editor, the wiring, the main screen recorded as current.
    o_register(S::SCREEN_LEVEL_EDITOR, o_make<ScreenLevelEditor>(guiManager));
    // Runs after the last o_register, so that the screens made above are all registered by then.
    m_screenEngine->_initScreens();
    m_screenEngine->_changeScreen(S::SCREEN_MAIN_MENU, S::TYPE_START);

    // 9. The first slice of level items.
    o_createLevelsItems();
}

MainMenuMediator::~MainMenuMediator() {
    // Both timers capture this and must not fire after destruction. An id of 0 means that no timer
    // is pending.
    if (m_sliceTimer) m_runtime.clearTimeout(m_sliceTimer);
    if (m_readyTimer) m_runtime.clearTimeout(m_readyTimer);
    // Reset here, while the screens in m_screens still exist, instead of leaving it to the order
    // of the members.
    m_screenEngine.reset();
}

// Resumable: the three index members remember where the previous slice stopped. The constructor
// makes the first call directly, and later ones come from the timer.
void MainMenuMediator::o_createLevelsItems() {
    // The timer that led here has fired, so its id is dropped before the destructor could try to
    // clear it.
    m_sliceTimer = 0;
    const std::int64_t start = m_runtime.getTimer();
    // The loops have no start value on purpose, since a new slice must go on from the stored
    // indexes. The world index returns to 0 in the step expression, which also runs on the
    // continue below.
    for (; m_categoryIndex < m_categoryDefs.size(); ++m_categoryIndex, m_worldIndex = 0) {
        const loaders::CategoryDef& category = *m_categoryDefs[m_categoryIndex];
        // Worlds of level groups get no level items.
        if (category._type != loaders::CategoryDef::TYPE_CLASSIC) continue;
        for (; m_worldIndex < category._worlds.size(); ++m_worldIndex) {
            const loaders::WorldDef& world = *category._worlds[m_worldIndex];
            // The at() lookup throws on an unknown id. It relies on the constructor having stored
            // a selector for each classic world under the id obtained in the same way.
            LevelSelector* selector =
                m_levelSelectors.at(m_mainDatabase._getID(category._worlds[m_worldIndex]).value_or(std::string()));
            const std::size_t count = world._levels.size();
            while (m_levelIndex < count) {
                // Advanced before the time check, so a slice that stops after level 5 resumes with
                // level 6 and adds none twice.
                const std::size_t index = m_levelIndex++;
                const std::string levelId = m_mainDatabase._getID(world._levels[index]).value_or(std::string());
                // The mark below compares signed numbers for the sake of short worlds. With 10
                // levels, index > 6 marks 7, 8 and 9; with 2 levels, index > -2 marks both,
                // whereas an unsigned 2 - 4 would wrap round and mark none.
                LevelItem* item = selector->_addLevel(levelId, levelId);
                // The last three levels of every world but the first are marked.
                if (m_worldIndex != 0 && static_cast<std::int64_t>(index) > static_cast<std::int64_t>(count) - 4)
                    item->_setAlert();
                // Checked after an item is made, so a slice with levels left always gets at least
                // one done, however short the limit. If time runs out on a world's last level, the
                // next slice finds m_levelIndex equal to count, skips the while loop and still
                // reaches _init.
                if (start + BATCH_LEVELS < m_runtime.getTimer()) {
                    m_sliceTimer = m_runtime.setTimeout(NEXT_SLICE_MS, [this] { o_createLevelsItems(); });
                    return;
                }
            }
            m_levelIndex = 0;
            // Reached once per world, when its items are complete, even if they took several
            // slices.
            selector->_init();
        }
    }
    m_categoryIndex = 0;
    m_worldIndex = 0;
    m_levelIndex = 0;
    // Always through the timer, so that a listener subscribed right after
    // the constructor still hears it.
    m_readyTimer = m_runtime.setTimeout(INICIALIZED_MS, [this] {
        m_readyTimer = 0;
        // Set before the dispatch, so the flag already holds while the listeners run.
        m_inicialized = true;
        m_signalInicialized.dispatch();
    });
}

void MainMenuMediator::_changeScreen(const std::string& screenId, std::int32_t type) {
    m_screenEngine->_changeScreen(screenId, type);
}

void MainMenuMediator::_setConectionStatus(bool online) { m_leaderBoard->_setConectionStatus(online); }

// Stops at the first selector that reports true and does not ask the others; false means that none
// did.
bool MainMenuMediator::_endStoryVideo() {
    for (const auto& [category, selector] : m_worldSelectors)
        if (selector->_endVideo()) return true;
    return false;
}

// The _getScreen call is there only for its check of the id, and its result is dropped. Null
// therefore means a registered screen that is not a level selector, such as a world of level
// groups, and callers must test for it.
MainMenuMediator::LevelSelector* MainMenuMediator::o_levelSelector(const std::string& worldId) const {
    (void)m_screenEngine->_getScreen(worldId);
    const auto it = m_levelSelectors.find(worldId);
    return it == m_levelSelectors.end() ? nullptr : it->second;
}

// Works like o_levelSelector, but by category: a registered id that is no category, such as the
// credits screen, gives null.
MainMenuMediator::WorldSelector* MainMenuMediator::o_worldSelector(const std::string& categoryId) const {
    (void)m_screenEngine->_getScreen(categoryId);
    const auto it = m_worldSelectors.find(categoryId);
    return it == m_worldSelectors.end() ? nullptr : it->second;
}

// An id outside the registry raises in the lookups above.

void MainMenuMediator::_setLevelStatus(const std::string& levelId, const std::string& status,
                                       const std::string& achievements) {
    // A level's parent is its world, whose id is the key of m_levelSelectors. Status and
    // achievements then go to the same selector.
    LevelSelector* selector = o_levelSelector(loaders::MainDataBase::_getParentIdbyById(levelId));
    if (!selector) return;
    selector->_setLevelStatus(levelId, status);
    selector->_setLevelAchievements(levelId, achievements);
}

void MainMenuMediator::_selectLevelD(const std::string& levelId, bool animateOn) {
    if (auto* selector = o_levelSelector(loaders::MainDataBase::_getParentIdbyById(levelId)))
        selector->_selectLevel(levelId, animateOn);
}

// Here the caller names the world, so it is not derived from the level id as in _selectLevelD.
void MainMenuMediator::_selectLevelInWorld(const std::string& worldId, const std::string& levelId, bool animateOn) {
    if (auto* selector = o_levelSelector(worldId)) selector->_selectLevel(levelId, animateOn);
}

void MainMenuMediator::_selectLevelLastInWorld(const std::string& worldId) {
    if (auto* selector = o_levelSelector(worldId)) selector->_selectLasetLevel();
}

void MainMenuMediator::_selectWorld(const std::string& worldId, bool withAnimation) {
    // Always the world selector of the last category built.
    if (m_worldSelector) m_worldSelector->_selectWorld(worldId, withAnimation);
}

void MainMenuMediator::_setStatusOnWorld(const std::string& worldId, const std::string& status) {
    // A world's parent is its category, so this lookup goes through the world selectors. The
    // setters below find their target in the same way and do nothing when it is null.
    if (auto* selector = o_worldSelector(loaders::MainDataBase::_getParentIdbyById(worldId)))
        selector->_setWorldItemStatus(worldId, status);
}

void MainMenuMediator::_setStarsOnWorld(const std::string& worldId, std::int32_t playerStars,
                                        std::int32_t maximumStars) {
    if (auto* selector = o_worldSelector(loaders::MainDataBase::_getParentIdbyById(worldId)))
        selector->_setStarsOnWorld(worldId, playerStars, maximumStars);
}

void MainMenuMediator::_setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                              std::int32_t maximumGoldFishies) {
    if (auto* selector = o_worldSelector(loaders::MainDataBase::_getParentIdbyById(worldId)))
        selector->_setGoldFieshesOnWorld(worldId, playerGoldFishes, maximumGoldFishies);
}

void MainMenuMediator::_setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed,
                                         std::int32_t totalLevels) {
    if (auto* selector = o_worldSelector(loaders::MainDataBase::_getParentIdbyById(worldId)))
        selector->_setLevelsOnWorld(worldId, playerLevelsPlayed, totalLevels);
}

void MainMenuMediator::_setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime) {
    if (auto* selector = o_worldSelector(loaders::MainDataBase::_getParentIdbyById(worldId)))
        selector->_setLockTime(worldId, lockType, expirationTime);
}

// The id itself is not used: the call alone brings up the continue button.
void MainMenuMediator::_setPlayerLevelLast(const std::string&) { m_mainMenu->_showContinueButton(); }

// The type is tested before the status, so a world that is both coming soon and locked gets the
// coming-soon pop-up. For a world that is neither, nothing is dispatched here.
void MainMenuMediator::o_worldItemClick(const std::string& type, const std::string& status) {
    // A locked world exists: it is told how it opens, not that it is coming.
    if (type == WorldItemAbstract::TYPE_COMING_SOON) SIGNAL_POP_UP_COMMING_SOON.dispatch();
    else if (status == WorldItemAbstract::LOCKED) SIGNAL_POP_UP_WORLD_LOCKED.dispatch();
}

}  // namespace morvi::mainMenu
