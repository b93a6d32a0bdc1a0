#pragma once
// The registry of the boss levels: which level ids are fought against a
// boss, the boss and level ids the game declares, and the maker of the boss
// of a boss level from the services handed to _init.

#include <array>
#include <memory>
#include <string>

#include "engine/boss/BossRoster.h"

namespace morvi::platform {
class Runtime;
}
namespace morvi::engine {
class GameCoreMediator;
class GameLogicClassic;
}  // namespace morvi::engine
namespace morvi::gstage {
class IGstageII;
}
namespace morvi::gui {
class GUIManager;
}
namespace morvi::playerProfile {
class PlayerProfile;
}

namespace morvi::ingame {

class BossAbstract;

class BossManager {
public:
    BossManager() = delete;

    static inline const std::string BOSS_1_ID = "boss_1";
    static inline const std::string BOSS_2_ID = "boss_2";
    static inline const std::string BOSS_3_ID = "boss_3";
    static inline const std::string BOSS_4_ID = "boss_4";
    static inline const std::string BOSS_5_ID = "boss_5";
    static inline const std::string BOSS_1_VIDEO_PLAYED = "bossVideo1";
    static inline const std::string BOSS_LEVEL_START_VIDEO_FIRST_TIME = "none";
    static inline const std::string WORLD_OPEN_PLAY_VIDEO_FIRST_TIME = "classic/world_1";

    // The six levels of the registry, three per boss: those of the rules' roster.
    static inline const std::array<std::string, 6>& BOSS_LEVELS = engine::BossRoster::LEVELS;
    // Declared for later worlds; not in the registry, so they play as ordinary levels.
    static inline const std::array<std::string, 9> DECLARED_LEVELS = {
        "classic/world_3/level_57", "classic/world_3/level_58", "classic/world_3/level_59",
        "classic/world_4/level_72", "classic/world_4/level_73", "classic/world_4/level_74",
        "classic/world_5/level_87", "classic/world_5/level_88", "classic/world_5/level_89"};

    static bool _isBossInLevel(const std::string& levelId);
    // The runtime gives the bosses their random draws and timers.
    static void _init(engine::GameCoreMediator* gameCore, gstage::IGstageII* gStage, engine::GameLogicClassic* gameLogic,
                      gui::GUIManager* guiManager, playerProfile::PlayerProfile* playerProfile,
                      platform::Runtime* runtime);
    // A new boss of the level's class, set up; null outside the registry or before _init.
    static std::unique_ptr<BossAbstract> _getBoosMediator(const std::string& levelId);

private:
    static inline engine::GameCoreMediator* s_gameCore = nullptr;
    static inline gstage::IGstageII* s_gStage = nullptr;
    static inline engine::GameLogicClassic* s_gameLogic = nullptr;
    static inline gui::GUIManager* s_guiManager = nullptr;
    static inline playerProfile::PlayerProfile* s_playerProfile = nullptr;
    static inline platform::Runtime* s_runtime = nullptr;
};

}  // namespace morvi::ingame
