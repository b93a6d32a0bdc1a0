#pragma once
// The level's number within its world, from 0, read from a level id: the
// whole number after "level_" in its last part ("classic/world_0/level_23"
// gives 23). None for an id without one, or with a number that is no whole
// number or too large.

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvi::popUp {

class LevelNumber {
public:
    LevelNumber() = delete;
    static std::optional<std::int32_t> _fromLevelId(std::string_view levelId);
};

}  // namespace morvi::popUp
