#pragma once
// A level file read and checked: the level-wide values and the pieces. A level
// that fails a check is marked invalid with one message naming the file and
// the element; nothing here raises for a bad file. An invalid level must not
// reach the engine.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class GameEngine;

class LevelFile {
public:
    // Larger grids are refused rather than allocated.
    static constexpr std::int32_t MAX_GRID_SIDE = 100;
    // A piece's lives (and the lives a black hole gives) and a level's taps
    // beyond these are refused: the counters must never wrap in play.
    static constexpr std::int32_t MAX_LIFES = 99;
    static constexpr std::int32_t MAX_TAPS = 999;
    // A level file is a few kilobytes; more is no level.
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    std::string _fileName;
    bool _valid = false;
    // Why the level is invalid; empty when it is valid.
    std::string _error;
    // Things left out of a valid level (also written to the debug output).
    std::vector<std::string> _warnings;

    std::int32_t _gridX = 0;  // columns
    std::int32_t _gridY = 0;  // rows
    // The taps: "Lifes" when present and not 0, else "lifes".
    std::int32_t _lifes = 0;
    // The listed solutions, each its combo lengths; lengths of 0, empty or not
    // a number add nothing and are left out, and so are negative ones (with a
    // warning). A missing "score" is one solution of no combos.
    std::vector<std::vector<std::int32_t>> _solutions;
    // The solution hint as written ("column,row;column,row...").
    std::string _bestWay;
    // The pieces in document order; templates: _createIn puts copies on the grid.
    std::vector<SettingsPtr> _settings;

    // The "level" element, or a document holding it.
    static LevelFile _read(const pugi::xml_node& level, std::string fileName);
    static LevelFile _readText(std::string_view text, std::string fileName);
    // Only a regular file is read: a FIFO or a device under the name is refused.
    static LevelFile _readFile(const std::string& path);

    // Why the level cannot be played (an invalid level, or one with no
    // pieces, which would never end); empty when it can. A grid may be built
    // empty (tests and tools put pieces on it themselves), but not played.
    std::string _playError() const;

    // Builds the level's grid in the engine: a new state of its size, then a
    // copy of every piece created in file order and remembered as a starting
    // piece. The caller has ended the previous level (_removeAllEntities and
    // _cleanManagers). Raises for an invalid level.
    void _createIn(GameEngine& engine) const;

private:
    static LevelFile o_invalid(std::string fileName, const std::string& reason);
};

}  // namespace morvi::engine
