#pragma once
// Stands between the menus and the game-core mediator: starts the chosen
// level, the next one or the current one again, turns every result into
// changes of the player profile, and holds the coins a result earns until
// the level-completed dialog pays them out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/signals/Signal.h"

namespace morvi::foundation {
class IGlobalStage;
}
namespace morvi::loaders {
class MainDataBase;
class LevelDef;
}
namespace morvi::playerProfile {
class PlayerProfile;
}

namespace morvi::engine {

class GameCoreMediator;

class LevelExecuteAbstractMediator {
public:
    using Text = const std::string&;
    using Golds = std::optional<std::vector<std::int32_t>>;

    platform::Signal<> SIGNAL_PLAY_GAME;
    platform::Signal<Text> SIGNAL_LEVEL_PREPARING;
    platform::Signal<Text> SIGNAL_LEVEL_START;
    platform::Signal<Text> SIGNAL_LEVEL_RESET;
    // levelID, oldAchievements, newAchievements, buyable, victoryCurrent,
    // victoryFirstTimes, victoryAllTime, addGold, worldCompleted, worldCompletedFirstTime
    platform::Signal<Text, Text, Text, bool, bool, bool, bool, const Golds&, bool, bool> SIGNAL_LEVEL_COMPLETED;
    platform::Signal<Text> SIGNAL_WORLD_READY_TO_BUY;

    // The game-core mediator must outlive this object.
    explicit LevelExecuteAbstractMediator(GameCoreMediator& gameCoreMediator);
    virtual ~LevelExecuteAbstractMediator() = default;
    LevelExecuteAbstractMediator(const LevelExecuteAbstractMediator&) = delete;
    LevelExecuteAbstractMediator& operator=(const LevelExecuteAbstractMediator&) = delete;

    // Before any level is started; both must outlive this object. The stage hub may be null.
    void _initMainMenu(loaders::MainDataBase& mainDatabase, playerProfile::PlayerProfile& playerProfile,
                       foundation::IGlobalStage* globalStage);
    // An id that names no level of the database is reported and ignored.
    void _selectedLevelIdFromMainMenu(Text levelID);
    void _nextLevel();
    std::optional<std::string> _getNextLevelID() const;
    const std::optional<std::string>& _getCurrentLevelID() const { return m_currentLevelID; }
    void _reset();
    bool _isSolutionCompleted() const;

    // One share of the pending coins, as a star's flare of the dialog arrives.
    void _updateWhenGoldFinish();
    // Whatever is still pending, at once.
    void _goldInstantAdd();
    std::int32_t _getGoldAllocation() const;
    const Golds& _getPendingGold() const { return m_addGold; }

protected:
    virtual void o_modePlay();
    virtual void o_levelCompleted(bool victoryCurrent, Text newAchievements);

private:
    // The record's level XML becomes current, with its file name.
    bool o_takeLevel(const std::shared_ptr<loaders::LevelDef>& level, Text levelID);
    void o_requireProfile() const;

    GameCoreMediator& m_gameCoreMediator;
    loaders::MainDataBase* m_mainDatabase = nullptr;
    foundation::IGlobalStage* m_globalStage = nullptr;
    playerProfile::PlayerProfile* m_playerProfile = nullptr;
    std::optional<std::string> m_currentLevelID;
    std::shared_ptr<pugi::xml_document> m_currentLevel;
    std::string m_currentFileName;
    Golds m_addGold;
    bool m_resultReported = false;
    platform::Connection m_completedSlot;
    platform::Connection m_readySlot;
    platform::Connection m_preparingSlot;
};

}  // namespace morvi::engine
