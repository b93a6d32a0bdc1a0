/*
 * A chosen level goes from the database through o_takeLevel to the game core's _setLevel, and its
 * result comes back as a signal to o_levelCompleted. There the profile is written first and
 * SIGNAL_LEVEL_COMPLETED goes out last, so its receivers read finished records. Coins won wait in
 * m_addGold and reach GoldLogic share by share or in one sum. _initMainMenu must come before a
 * level is started or a result arrives, since both need the database and the profile.
 */
#include "engine/LevelExecuteAbstractMediator.h"


#include "engine/Achievements.h"
#include "engine/GameCoreMediator.h"
#include "foundation/ProgressStatus.h"
#include "loaders/MainDataBase.h"
#include "loaders/vo/levelDef/LevelDef.h"
#include "loaders/vo/levelDef/WorldDef.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::engine {

using foundation::ProgressStatus;

LevelExecuteAbstractMediator::LevelExecuteAbstractMediator(GameCoreMediator& gameCoreMediator)
    : m_gameCoreMediator(gameCoreMediator) {
    m_completedSlot = m_gameCoreMediator.SIGNAL_LEVEL_COMPLETED.connect(
        [this](bool victory, const std::string& rank) { o_levelCompleted(victory, rank); });
    // With no level chosen the start goes out with an empty id.
    m_readySlot = m_gameCoreMediator.SIGNAL_LEVEL_READY.connect(
        [this] { SIGNAL_LEVEL_START.dispatch(m_currentLevelID.value_or(std::string())); });
    m_preparingSlot = m_gameCoreMediator.SIGNAL_LEVEL_PREPARING.connect([this](const std::string& levelID) {
        // A new attempt: its result is still to come.
        m_resultReported = false;
        SIGNAL_LEVEL_PREPARING.dispatch(levelID);
    });
}

// A second call forgets the current level but keeps the pending coins; _nextLevel and _reset then
// start nothing until a level is chosen again.
void LevelExecuteAbstractMediator::_initMainMenu(loaders::MainDataBase& mainDatabase,
                                                 playerProfile::PlayerProfile& playerProfile,
                                                 foundation::IGlobalStage* globalStage) {
    m_mainDatabase = &mainDatabase;
    m_playerProfile = &playerProfile;
    m_globalStage = globalStage;
    m_currentLevelID.reset();
}

void LevelExecuteAbstractMediator::o_requireProfile() const {
    if (!m_mainDatabase || !m_playerProfile) throw platform::IllegalOperationError("level executor not initialised");
}

// On a missing record it changes nothing, so the level chosen before stays current.
bool LevelExecuteAbstractMediator::o_takeLevel(const std::shared_ptr<loaders::LevelDef>& level, Text levelID) {
    if (!level) {
        platform::debugLog("levels", "no level %s in the level database", levelID.c_str());
        return false;
    }
    m_currentLevelID = levelID;
    m_currentLevel = level->levelXML();
    m_currentFileName = level->_fileName;
    return true;
}

void LevelExecuteAbstractMediator::_selectedLevelIdFromMainMenu(Text levelID) {
    o_requireProfile();
    // A record that is no LevelDef turns null in the cast and is handled like an unknown id.
    const auto level = std::dynamic_pointer_cast<loaders::LevelDef>(m_mainDatabase->_getObject(levelID));
    if (!o_takeLevel(level, levelID)) return;
    o_modePlay();
}

// Dereferences the current id, so it may run only after o_takeLevel has returned true. The core
// has the level before SIGNAL_PLAY_GAME is heard.
void LevelExecuteAbstractMediator::o_modePlay() {
    m_gameCoreMediator._setLevel(m_currentLevel, *m_currentLevelID);
    SIGNAL_PLAY_GAME.dispatch();
}

// Raises no SIGNAL_PLAY_GAME, unlike a choice from the menu. With no next level the current one
// stays as it is.
void LevelExecuteAbstractMediator::_nextLevel() {
    o_requireProfile();
    if (!m_currentLevelID) return;
    const std::shared_ptr<loaders::LevelDef> next = m_mainDatabase->_nextLevel(*m_currentLevelID);
    if (!next) return;
    const std::optional<std::string> nextId = m_mainDatabase->_getID(next);
    if (!nextId || !o_takeLevel(next, *nextId)) return;
    m_gameCoreMediator._setLevel(m_currentLevel, *m_currentLevelID);
}

std::optional<std::string> LevelExecuteAbstractMediator::_getNextLevelID() const {
    if (!m_mainDatabase || !m_currentLevelID) return std::nullopt;
    const std::shared_ptr<loaders::LevelDef> next = m_mainDatabase->_nextLevel(*m_currentLevelID);
    if (!next) return std::nullopt;
    return m_mainDatabase->_getID(next);
}

// Pending coins are paid before the restart, and even when no level is chosen.
void LevelExecuteAbstractMediator::_reset() {
    _goldInstantAdd();
    if (!m_currentLevelID) return;
    m_gameCoreMediator._setLevel(m_currentLevel, *m_currentLevelID);
    SIGNAL_LEVEL_RESET.dispatch(*m_currentLevelID);
}

bool LevelExecuteAbstractMediator::_isSolutionCompleted() const { return m_gameCoreMediator._isSolutionCompleted(); }

// Shares leave from the front: {10, 20} pays 10, then 20, and then becomes none, so a further call
// does nothing. An empty list pays 0 and is dropped.
void LevelExecuteAbstractMediator::_updateWhenGoldFinish() {
    if (!m_addGold) return;
    std::int32_t amount = 0;
    if (!m_addGold->empty()) {
        amount = m_addGold->front();
        m_addGold->erase(m_addGold->begin());
    }
    playerProfile::GoldLogic::_addGold(amount);
    if (m_addGold->empty()) m_addGold.reset();
}

void LevelExecuteAbstractMediator::_goldInstantAdd() {
    if (!m_addGold) return;
    const std::int32_t sum = Achievements::_getSumCurrency(*m_addGold);
    // Emptied before the payment, so a call made from within _addGold would find nothing left to
    // pay.
    m_addGold.reset();
    playerProfile::GoldLogic::_addGold(sum);
}

std::int32_t LevelExecuteAbstractMediator::_getGoldAllocation() const {
    return m_addGold ? Achievements::_getSumCurrency(*m_addGold) : 0;
}

void LevelExecuteAbstractMediator::o_levelCompleted(bool victoryCurrent, Text newAchievements) {
    o_requireProfile();
    if (!m_currentLevelID) {
        platform::debugLog("levels", "a level result came with no level chosen; not written");
        return;
    }
    // One result per attempt: a later check of the same attempt (a move that
    // ends after a loss) would show the result and count it twice.
    if (m_resultReported) return;
    // Set before the profile is touched; only the next SIGNAL_LEVEL_PREPARING clears it.
    m_resultReported = true;
    playerProfile::PlayerProfile& profile = *m_playerProfile;
    const loaders::MainDataBase& database = *m_mainDatabase;
    // A copy, since a receiver of the signals below may start another level and so change
    // m_currentLevelID.
    const std::string levelID = *m_currentLevelID;

    // A rank never stored reads as "none", so it is not outranked by "none" itself.
    const std::string oldAchievements = profile._getLevelAchievements(levelID).value_or(Achievements::ACHIEVEMENT_NONE);
    // A first victory is one on a level not yet completed: a level won at rank
    // "none" keeps that rank, and must not count as won for the first time again.
    const bool victoryFirstTimes = victoryCurrent && profile._getLevelStatus(levelID) != ProgressStatus::COMPLETED;
    // Written only after victoryFirstTimes has read the old status; the other way round no win
    // would count as the first.
    if (victoryFirstTimes) profile._setLevelStatus(levelID, ProgressStatus::COMPLETED);

    const std::shared_ptr<loaders::LevelDef> nextLevel = database._nextLevel(levelID);
    // Coins a previous result left pending are the player's: paid, not dropped.
    _goldInstantAdd();
    const std::string worldId = loaders::MainDataBase::_getParentIdbyById(levelID);

    // Counts the gold fish once per level: when it is won again, the stored rank already equals
    // the new one.
    if (victoryCurrent && newAchievements == Achievements::ACHIEVEMENT_GOLD_FISH && newAchievements != oldAchievements) {
        profile._setWorldGoldFishies(worldId, profile._getWorldGoldFishies(worldId) + 1);
        profile._setWorldGlobalGoldFishies(profile._getWorldGlobalGoldFishies() + 1);
    }
    if (victoryFirstTimes) {
        profile._setLevelCompletedCounter(profile._getLevelCompletedCounter() + 1);
        profile._setWorldLevelsCompleted(worldId, profile._getWorldLevelsCompleted(worldId) + 1);
    }

    // True after a loss too: it says only that a next level exists.
    const bool buyable = nextLevel != nullptr;
    const bool worldCompleted = !buyable;
    bool worldCompletedFirstTime = false;
    if (buyable && victoryFirstTimes) {
        if (const std::optional<std::string> nextId = database._getID(nextLevel)) {
            const std::string status = profile._getLevelStatus(*nextId);
            // A next level already playable or completed keeps its status and is not put up for
            // sale again.
            if (status != ProgressStatus::COMPLETED && status != ProgressStatus::READY_TO_PLAY) {
                profile._setLevelStatus(*nextId, ProgressStatus::READY_TO_BUY);
                profile._setPlayerLastReadyToBuyLevel(*nextId);
            }
            // Also moves on to a next level that was open before; a completed one leaves the mark
            // where it is.
            if (profile._getLevelStatus(*nextId) != ProgressStatus::COMPLETED)
                profile._setPlayerMaxLevelPlayed(*nextId);
        }
    }
    // Winning the last level again comes here too, but the status checks below keep finished or
    // opened worlds as they are.
    if (worldCompleted && victoryCurrent) {
        if (profile._getWorldStatus(worldId) != ProgressStatus::COMPLETED) {
            profile._setWorldStatus(worldId, ProgressStatus::COMPLETED);
            worldCompletedFirstTime = true;
        }
        const std::shared_ptr<loaders::WorldDef> nextWorld = database._nextWorld(worldId);
        const std::optional<std::string> nextWorldId = nextWorld ? database._getID(nextWorld) : std::nullopt;
        if (nextWorldId && profile._getWorldStatus(*nextWorldId) == ProgressStatus::LOCKED) {
            profile._setWorldStatus(*nextWorldId, ProgressStatus::READY_TO_BUY);
            SIGNAL_WORLD_READY_TO_BUY.dispatch(*nextWorldId);
            const auto& firstLevel = nextWorld->_levels.empty() ? nullptr : nextWorld->_levels.front();
            const std::optional<std::string> firstId = firstLevel ? database._getID(firstLevel) : std::nullopt;
            if (firstId && profile._getLevelStatus(*firstId) == ProgressStatus::LOCKED) {
                // The first level of a new world is ready to play at once, while later levels are
                // first put up for sale.
                profile._setLevelStatus(*firstId, ProgressStatus::READY_TO_PLAY);
                profile._setPlayerLastReadyToBuyLevel(*firstId);
            }
        }
    }

    // Only a better rank is stored, so the stars grow just by the difference: a difference of 3
    // that ends at the gold fish adds 2. Otherwise m_addGold stays none, as _goldInstantAdd left
    // it above.
    if (victoryCurrent && Achievements::_isFirstBiggerSecond(newAchievements, oldAchievements)) {
        std::int32_t stars = Achievements::_getStarsDiffAchievements(newAchievements, oldAchievements);
        // The gold fish is no star.
        if (newAchievements == Achievements::ACHIEVEMENT_GOLD_FISH) --stars;
        profile._setWorldStars(worldId, profile._getWorldStars(worldId) + stars);
        m_addGold = Achievements::_getGoldFromAchievements(newAchievements, oldAchievements, true);
        profile._setLevelAchievements(levelID, newAchievements);
    }

    // Reads the rank after the write above; a loss still gives true when a rank other than "none"
    // is stored.
    const bool victoryAllTime =
        victoryCurrent ||
        profile._getLevelAchievements(levelID).value_or(Achievements::ACHIEVEMENT_NONE) != Achievements::ACHIEVEMENT_NONE;

    // Every receiver hears the shares as they were won, even when an earlier
    // one pays them out during the dispatch.
    const Golds shares = m_addGold;
    SIGNAL_LEVEL_COMPLETED.dispatch(levelID, oldAchievements, newAchievements, buyable, victoryCurrent,
                                    victoryFirstTimes, victoryAllTime, shares, worldCompleted,
                                    worldCompletedFirstTime);
}

}  // namespace morvi::engine
