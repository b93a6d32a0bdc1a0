/*
 * Ties the rule engine, the level play, the HUD, the boss and the undo list together around one
 * current level. _setLevel cleans up, reads and checks the level, configures the level play and
 * then builds the grid, at once or when the boss gives the start. From then on each move pushes a
 * copy of the grid that _backStep can restore, and _update steps the parts while the screen is
 * shown. Everything that empties the grid goes through o_clearGrid, which keeps the level play
 * from reacting meanwhile. View, HUD, solution, boss and background may be missing, so their
 * pointers are tested before use.
 */
#include "engine/GameCoreMediator.h"

#include <array>
#include <utility>

#include "engine/IBossAbstract.h"
#include "engine/IInGameBackground.h"
#include "engine/IInGameHUD.h"
#include "engine/IInGameSuperWeaponMediator.h"
#include "engine/IInGameViewMediator.h"
#include "engine/IMediatorShowSolution.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "engine/gameLogic/GameSuperWeaponLogic.h"
#include "engine/simulation/LevelSimulation.h"
#include "foundation/Constants.h"
#include "platform/debug/debugLog.h"
#include "platform/runtime/Runtime.h"

namespace morvi::engine {

namespace {

// Kinds whose lives count in the statistics read from the level file.
constexpr std::array<std::int32_t, 7> kFileLivesKinds = {
    SettingsVO::FISH_CROSS,      SettingsVO::FISH_CROSS_DIAGONAL,      SettingsVO::FISH_DIRECTLY,
    SettingsVO::FISH_BOMB_CROSS, SettingsVO::FISH_BOMB_CROSS_DIAGONAL, SettingsVO::FISH_LASER_CROSS,
    SettingsVO::FISH_LASER_CROSS_DIAGONAL};

bool countsInFile(std::int32_t kind) {
    for (std::int32_t counted : kFileLivesKinds)
        if (counted == kind) return true;
    return false;
}

// Sums the lives of whatever life-bearing record it is given, so the caller decides which kinds
// count. A FISH_CROSS with 3 lives adds 3 to enemy_sum_hp and 1 to enemies_3; one with 5 lives
// adds to the sum only.
void addToStats(LevelStats& stats, const SettingsVO& record) {
    const auto* fish = dynamic_cast<const FishLifesVO*>(&record);
    if (!fish) return;
    stats.enemy_sum_hp += fish->_lifes;
    if (record._id == SettingsVO::FISH_CROSS) {
        std::int32_t* byLives[] = {&stats.enemies_1, &stats.enemies_2, &stats.enemies_3, &stats.enemies_4};
        if (fish->_lifes >= 1 && fish->_lifes <= 4) ++*byLives[fish->_lifes - 1];
    } else if (record._id == SettingsVO::FISH_CROSS_DIAGONAL) {
        if (fish->_lifes == 1) ++stats.enemies_mine_1;
        if (fish->_lifes == 2) ++stats.enemies_mine_2;
        if (!stats.mechanics_used) stats.mechanics_used = "mines";
    }
}

}  // namespace

GameCoreMediator::GameCoreMediator(platform::Runtime& runtime, PrototypesFactory& prototypesFactory,
                                   graphics::AnimationFactory* animationFactory, GameCoreParts parts)
    : GameCoreMediator([&runtime] { return runtime.random(); }, prototypesFactory, animationFactory,
                       std::move(parts)) {}

GameCoreMediator::GameCoreMediator(GameEngine::Random random, PrototypesFactory& prototypesFactory,
                                   graphics::AnimationFactory* animationFactory, GameCoreParts parts)
    : m_parts(std::move(parts)), m_prototypesFactory(&prototypesFactory), m_animationFactory(animationFactory) {
    // Built before the other parts, because the view, the level play, the super-weapon logic and
    // the solution each take a reference to it.
    m_gameEngine = std::make_unique<GameEngine>(std::move(random));
    // The undo recorders listen first, so a snapshot is taken before anyone reacts to the move.
    m_gameEngine->SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool calculating) { o_onCalculating(calculating); });
    m_gameEngine->SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE.add([this](const SettingsPtr& record) {
        m_resaultNode._setLastClickPosition(record->_xGrid, record->_yGrid);
    });
    // The score calculator looks the super-weapon managers up when it is built.
    SuperWeaponManagers::_installIn(*m_gameEngine);

    if (m_parts.viewMediator) m_inGameView = m_parts.viewMediator(*m_gameEngine, m_animationFactory, *m_prototypesFactory);
    if (m_parts.inGameGUI) m_inGameGUI = m_parts.inGameGUI();
    m_gameLogic = std::make_unique<GameLogicClassic>(*m_gameEngine, m_inGameGUI.get(), m_parts.soundModel);
    m_gameSuperWeaponLogic = std::make_unique<GameSuperWeaponLogic>(*m_gameEngine);
    if (m_parts.mediatorShowSolution)
        m_mediatorShowSolution = m_parts.mediatorShowSolution(*m_gameEngine, m_inGameGUI.get(), *m_gameSuperWeaponLogic);

    o_wireHUD();
    m_gameLogic->SIGNAL_LEVEL_COMPLETED.add(
        [this](bool victory, const std::string& rank) { SIGNAL_LEVEL_COMPLETED.dispatch(victory, rank); });
}

GameCoreMediator::~GameCoreMediator() {
    // The members are destroyed only after this body, so the boss, which was given this mediator,
    // is disposed while the engine and the level play still exist.
    if (m_boosMediator) m_boosMediator->_dispose();
    o_removeBackground();
}

void GameCoreMediator::o_wireHUD() {
    if (!m_inGameGUI) return;
    IInGameHUD& hud = *m_inGameGUI;
    hud.SIGNAL_START_DRAG_SUPERWEAPON.add([this] { m_gameEngine->_activateMouseEvents(false); });
    // On again only while taps are left: with none left a tap would be free.
    hud.SIGNAL_END_DRAG_SUPERWEAPON.add(
        [this] { m_gameEngine->_activateMouseEvents(m_gameLogic->_getLifesCurrent() > 0); });
    hud.SIGNAL_SUPERWEAPON_ON_GRID.add([this](std::int32_t x, std::int32_t y, std::int32_t id) {
        m_gameSuperWeaponLogic->_createSuperWeapon(x, y, id);
    });
    // m_relays is the last member and so is destroyed before m_inGameGUI, whose signals these
    // relays listen to.
    m_relays += relay(hud.SIGNAL_SHOW_SOLUTION, SIGNAL_SHOW_SOLUTION);
    m_relays += relay(hud.SIGNAL_NO_GOLD_ON_SUPERWEAPON, SIGNAL_NO_GOLD_ON_SUPERWEAPON);
    m_relays += relay(hud.SIGNAL_SHOW_INFOBOX_GOLD_FISH, SIGNAL_SHOW_INFOBOX_GOLD_FISH);
    m_relays += relay(hud.SIGNAL_SHOW_INFOBOX_LIFES, SIGNAL_SHOW_INFOBOX_LIFES);
    m_relays += relay(hud.SIGNAL_HIDE_INFOBOX, SIGNAL_HIDE_INFOBOX);
}

void GameCoreMediator::_setLevel(Level level, const std::string& currentLevelID) {
    // Runs before any check, so a null or damaged level leaves no current level behind. It also
    // resets m_currentLevelID, so the id passed in must not be a reference to that stored string.
    _clean();
    if (!level) return;
    LevelFile file = LevelFile::_read(*level, currentLevelID);
    if (const std::string problem = file._playError(); !problem.empty()) {
        // A damaged level is not played: an empty grid would read as a victory, or never end.
        platform::debugLog("levels", "level %s is not played: %s", currentLevelID.c_str(), problem.c_str());
        return;
    }
    m_currentLevel = std::move(level);
    m_currentLevelID = currentLevelID;
    m_width = file._gridX;
    m_height = file._gridY;
    std::int32_t taps = file._lifes;
    // Taken, like the taps and the size, before the file is moved into m_levelFile.
    const auto [minScore, maxScore] = LevelSimulation::_scoreRange(file);
    m_levelFile = std::move(file);

    // The level, its id and its size are already set here, so the boss's maker can ask the
    // mediator for them. The boss's own tap count then replaces the one from the file.
    if (m_parts.boss) m_boosMediator = m_parts.boss(*this, currentLevelID);
    if (m_boosMediator) {
        taps = m_boosMediator->_getLifesInLevel();
        m_boosMediator->_setFactories(m_animationFactory, *m_prototypesFactory);
    }
    // These are static values, so the size holds for the whole program until another level is
    // loaded.
    foundation::Constants::_X_GRID_LENGTH = m_width;
    foundation::Constants::_Y_GRID_LENGTH = m_height;
    taps = LevelSimulation::_levelTaps(taps, currentLevelID);

    // The classic setup comes first and a boss level lays its four rank values over it at the end.
    m_gameLogic->_setClassicLevel();
    m_gameLogic->_setLifes(taps);
    m_gameLogic->_setGoldRewardOnFinishLevel(false);
    m_gameLogic->_setMinMaxScore(minScore, maxScore);
    if (m_boosMediator)
        m_gameLogic->_setBossLevel(m_boosMediator->_getAch1(), m_boosMediator->_getAch2(), m_boosMediator->_getAch3(),
                                   m_boosMediator->_getAch4());

    SIGNAL_LEVEL_PREPARING.dispatch(currentLevelID);
    // With a boss, _setLevel returns while the grid is still empty, and the build waits for
    // SIGNAL_START_GAME; without one it follows directly.
    if (m_boosMediator) {
        // The signal dies with the boss, so a boss of an earlier level cannot build this grid.
        m_boosMediator->SIGNAL_START_GAME.addOnce([this] { o_buildGrid(); });
    } else {
        o_buildGrid();
    }
}

void GameCoreMediator::o_buildGrid() {
    // Both are empty after _clean, so if a listener of SIGNAL_LEVEL_PREPARING cleaned the level
    // away, nothing is built.
    if (!m_levelFile || !m_currentLevelID) return;
    m_levelFile->_createIn(*m_gameEngine);
    if (m_mediatorShowSolution) {
        const pugi::xml_node root = m_currentLevel->child("level") ? m_currentLevel->child("level")
                                                                   : m_currentLevel->document_element();
        m_mediatorShowSolution->_setLevel(root, *m_currentLevelID);
    }
    if (m_inGameGUI) m_inGameGUI->_getInGameSuperWeapontMediator()._setCurrentLevel(*m_currentLevelID);
    // Started anew once the grid stands, so from here on _backStep cannot bring back a position of
    // an earlier level.
    m_resaultNode._new();
    SIGNAL_LEVEL_READY.dispatch();
}

void GameCoreMediator::o_clearGrid() {
    // The level play is switched off while the entities go, since an emptied grid would otherwise
    // look like a win. Switching it on again has to stay the last step. _backStep relies on this
    // too.
    m_gameLogic->_dispatchActivate(false);
    m_gameEngine->_removeAllEntities();
    m_gameEngine->_cleanManagers();
    m_gameLogic->_reset();
    if (m_inGameGUI) m_inGameGUI->_reset();
    m_gameLogic->_dispatchActivate(true);
}

// Loads the current level again from its document, with a new boss where the level has one, and so
// sends the preparing signal again. Without a current level it only disposes the boss and clears
// the grid.
void GameCoreMediator::_reset() {
    if (m_boosMediator) {
        m_boosMediator->_dispose();
        m_boosMediator.reset();
    }
    o_clearGrid();
    if (!m_currentLevel || !m_currentLevelID) return;
    // _setLevel forgets the current level first.
    Level level = m_currentLevel;
    // A copy of the text, as the shared pointer above is a copy too: it keeps the document alive
    // while _clean drops the member's hold on it.
    const std::string id = *m_currentLevelID;
    _setLevel(std::move(level), id);
}

void GameCoreMediator::_clean() {
    // The boss goes first: a win it still owes is graded on the taps the attempt left.
    if (m_boosMediator) {
        m_boosMediator->_dispose();
        m_boosMediator.reset();
    }
    o_clearGrid();
    // The size is not cleared, so _getWidth and _getHeight go on giving that of the last loaded
    // level.
    m_currentLevel.reset();
    m_currentLevelID.reset();
    m_levelFile.reset();
}

void GameCoreMediator::_activate(bool activate) {
    if (m_inGameGUI) m_inGameGUI->_setActive(activate);
    m_activate = activate;
    if (activate)
        o_makeBackground();
    else
        o_removeBackground();
}

void GameCoreMediator::o_makeBackground() {
    // Removing first keeps at most one background on the stage, also when _activate(true) is
    // called twice or _setFactories swaps the skin.
    o_removeBackground();
    if (m_parts.background) m_inGameBackground = m_parts.background(m_animationFactory);
}

void GameCoreMediator::o_removeBackground() {
    if (!m_inGameBackground) return;
    m_inGameBackground->_remove();
    m_inGameBackground.reset();
}

void GameCoreMediator::_update() {
    // Two separate switches: m_activate follows the shown screen, m_updating lets a caller halt
    // the steps while the screen stays up.
    if (!m_activate || !m_updating) return;
    // The engine steps first, so what it changes is already there for the level play, the HUD, the
    // boss and the solution in the same frame.
    m_gameEngine->_update();
    m_gameLogic->_update();
    if (m_inGameGUI) m_inGameGUI->_update();
    if (m_boosMediator) m_boosMediator->_update();
    if (m_mediatorShowSolution) m_mediatorShowSolution->_update();
}

void GameCoreMediator::_setFactories(graphics::AnimationFactory* animationFactory,
                                     PrototypesFactory& prototypeFacotry) {
    m_animationFactory = animationFactory;
    m_prototypesFactory = &prototypeFacotry;
    if (m_inGameView) m_inGameView->_setFactories(m_animationFactory, *m_prototypesFactory);
    if (m_boosMediator) m_boosMediator->_setFactories(m_animationFactory, *m_prototypesFactory);
    // A hidden screen has no background to replace; _activate makes one later from the factory
    // stored here.
    if (m_activate) o_makeBackground();
}

// An untouched grid goes straight to the show; a changed one is loaded again first, which also
// sends the level signals again.
void GameCoreMediator::_showSolution() {
    // Ice counts too: a tap that only melted ice leaves a grid the steps no longer solve.
    if (!m_gameEngine->_isDefaultEntities(true)) _reset();
    if (m_mediatorShowSolution) m_mediatorShowSolution->_showSolution();
}

bool GameCoreMediator::_isSolutionCompleted() const {
    return m_mediatorShowSolution && m_mediatorShowSolution->_isSolutionCompleted();
}

void GameCoreMediator::_showFullScreenButton() {
    if (m_inGameGUI) m_inGameGUI->_showFullScreenButton();
}

void GameCoreMediator::_hideFullScreenButton() {
    if (m_inGameGUI) m_inGameGUI->_hideFullScreenButton();
}

void GameCoreMediator::o_onCalculating(bool calculating) {
    // Only the start of a calculation is recorded; its end would give a second entry for the same
    // move.
    if (!calculating) return;
    const DataStructures* grid = m_gameEngine->_getDataStructure();
    if (!grid) return;
    // A clone, because the engine goes on changing its own grid. The listener is added before
    // m_gameLogic is built, hence the test and the 0.
    m_resaultNode._push(grid->_clone(), m_gameLogic ? m_gameLogic->_getLifesCurrent() : 0);
}

void GameCoreMediator::_backStep() {
    if (!m_resaultNode._canPop()) return;
    o_clearGrid();
    std::optional<TurnDetail> entry = m_resaultNode._pop();
    // Set after o_clearGrid, so that resetting the level play cannot touch the restored count. An
    // entry pushed with 5 taps brings back 5.
    m_gameLogic->_setLifes(entry->_lifes);
    // Off while the old entities are put back, so they do not play their entrance again, and on
    // again afterwards for the next level.
    if (m_inGameView) m_inGameView->_showingStartAnimation(false);
    for (const auto& list : entry->_dataStructure->_getAllEntities())
        for (const SettingsPtr& record : list) m_gameEngine->_createEntity(record);
    if (m_inGameView) {
        m_inGameView->_showingStartAnimation(true);
        m_inGameView->_showClickAnimation(entry->_xGrid, entry->_yGrid);
    }
}

// The file is counted over the seven kinds of kFileLivesKinds but the grid over two, so the two
// sums for one level can differ even before the first move.
LevelStats GameCoreMediator::_getLevelStats(bool defa) const {
    LevelStats stats;
    if (defa) {
        if (!m_levelFile) return stats;
        for (const SettingsPtr& record : m_levelFile->_settings)
            if (countsInFile(record->_id)) addToStats(stats, *record);
        return stats;
    }
    const DataStructures* grid = m_gameEngine->_getDataStructure();
    if (!grid) return stats;
    for (std::int32_t kind : {SettingsVO::FISH_CROSS, SettingsVO::FISH_CROSS_DIAGONAL})
        for (const SettingsPtr& record : grid->_getEntitiesByType(kind)) addToStats(stats, *record);
    return stats;
}

}  // namespace morvi::engine
