#pragma once
// The registry of the boss levels: which level ids are fought against a
// boss, and the boss and level ids the game declares. Building the bosses
// themselves joins this class with the bosses.

#include <array>
#include <string>

namespace morvi::ingame {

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

    // The six levels of the registry, three per boss.
    static inline const std::array<std::string, 6> BOSS_LEVELS = {
        "classic/world_1/level_27", "classic/world_1/level_28", "classic/world_1/level_29",
        "classic/world_2/level_42", "classic/world_2/level_43", "classic/world_2/level_44"};
    // Declared for later worlds; not in the registry, so they play as ordinary levels.
    static inline const std::array<std::string, 9> DECLARED_LEVELS = {
        "classic/world_3/level_57", "classic/world_3/level_58", "classic/world_3/level_59",
        "classic/world_4/level_72", "classic/world_4/level_73", "classic/world_4/level_74",
        "classic/world_5/level_87", "classic/world_5/level_88", "classic/world_5/level_89"};

    static bool _isBossInLevel(const std::string& levelId);
};

}  // namespace morvi::ingame
