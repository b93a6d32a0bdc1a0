#pragma once
// A count of a level's fish: their lives and how many of each kind and strength.

#include <cstdint>
#include <optional>
#include <string>

namespace morvi::engine {

class LevelStats {
public:
    std::int32_t enemy_sum_hp = 0;
    // "mines" when a cross-diagonal mine is present.
    std::optional<std::string> mechanics_used;
    std::int32_t enemies_1 = 0;
    std::int32_t enemies_2 = 0;
    std::int32_t enemies_3 = 0;
    std::int32_t enemies_4 = 0;
    std::int32_t enemies_mine_1 = 0;
    std::int32_t enemies_mine_2 = 0;
};

}  // namespace morvi::engine
