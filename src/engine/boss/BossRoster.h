#pragma once
// The six boss levels and the rules of the boss each is fought against: the
// registry the game's bosses, the level tools and the tests share.

#include <array>
#include <memory>
#include <string>

namespace morvi::engine {

class BossRules;

class BossRoster {
public:
    BossRoster() = delete;

    // The last three levels of the second and of the third world.
    static inline const std::array<std::string, 6> LEVELS = {
        "classic/world_1/level_27", "classic/world_1/level_28", "classic/world_1/level_29",
        "classic/world_2/level_42", "classic/world_2/level_43", "classic/world_2/level_44"};

    static bool _isBossLevel(const std::string& levelId);
    // The rules of the level's boss, not yet started; null off the boss levels.
    static std::unique_ptr<BossRules> _makeRules(const std::string& levelId);
};

}  // namespace morvi::engine
