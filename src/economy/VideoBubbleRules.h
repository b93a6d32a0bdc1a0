#pragma once
// Where the coins-for-a-video bubble may stand on the grid: on classic levels
// from "classic/world_1/level_3" on, except "classic/world_2/level_0", never
// on a boss level (the bubble rewards of a boss stand there); on a random
// empty cell. A level being prepared clears the bubble first; the
// controller places it again when these rules allow.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvi::economy {

class VideoBubbleRules {
public:
    using BossLevel = std::function<bool(const std::string& levelId)>;
    static inline const std::string FIRST_LEVEL = "classic/world_1/level_3";
    static inline const std::string EXCEPT_LEVEL = "classic/world_2/level_0";

    // The boss registry's test of a level id.
    explicit VideoBubbleRules(BossLevel isBossLevel);

    bool _isOfferedOn(const std::string& levelId) const;
    // A cell of the list, drawn with r in [0, 1); none for an empty list.
    static std::optional<std::pair<std::int32_t, std::int32_t>> _pickCell(
        const std::vector<std::pair<std::int32_t, std::int32_t>>& emptyCells, double r);

private:
    BossLevel m_isBossLevel;
};

}  // namespace morvi::economy
