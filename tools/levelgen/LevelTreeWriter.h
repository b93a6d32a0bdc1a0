#pragma once
// Writes the level tree as the source-XML loader reads it: the index, the
// classic category with its seven worlds (the last one coming soon) and one
// file per level, under the game's own paths ("asset/sources/levels/...").

#include <cstdint>
#include <filesystem>
#include <string>

#include "levelgen/LevelGenerator.h"

namespace morvi::levelgen {

class LevelTreeWriter {
public:
    LevelTreeWriter() = delete;

    // "classic/world_W/level_I.xml" under the tree's folder.
    static std::filesystem::path _levelPath(const std::filesystem::path& folder, std::int32_t world,
                                            std::int32_t index);
    // The index and the category file; false when a file cannot be written.
    static bool _writeCategories(const std::filesystem::path& folder);
    static bool _writeLevel(const std::filesystem::path& folder, const LevelGenerator::Level& level);
    // The level file's text as written.
    static std::string _levelText(const LevelGenerator::Level& level);
};

}  // namespace morvi::levelgen
