/*
 * Reads a level in stages and builds it in an engine. A path leads to text, text to an XML
 * document, and the document to _read, which checks the root, the grid size, each piece and the
 * taps before any record is made. The first failed check ends the reading with an invalid level
 * carrying its message, whereas bad combo lengths only add warnings. The resulting pieces stay as
 * templates, and _createIn clones them for play.
 */
#include "engine/core/level/LevelFile.h"

#include <map>
#include <sstream>
#include <utility>

#include "engine/core/AttributeReader.h"
#include "engine/core/GameEngine.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/RegularFile.h"
#include "platform/debug/debugLog.h"

namespace morvi::engine {

namespace {

// The names stand in the order of the kind constants, so a new kind needs its name at its own
// index and a higher bound below.
const char* kindName(std::int32_t kind) {
    static const char* const kNames[] = {"cross fish", "mine",     "directed fish",  "shot",
                                         "rock",       "bomb",     "diagonal bomb",  "laser",
                                         "diagonal laser", "big fish", "time bomb", "black hole"};
    return kind >= 0 && kind < 12 ? kNames[kind] : "unknown";
}

// The element as it stands in the file, for messages.
std::string describe(const pugi::xml_node& element, std::size_t index) {
    std::ostringstream out;
    out << "settings element " << index << " <" << element.name();
    for (const pugi::xml_attribute& attribute : element.attributes())
        out << ' ' << attribute.name() << "=\"" << attribute.value() << '"';
    out << "/>";
    return out.str();
}

// Cuts the text at each separator and keeps empty parts: "3,,5" gives "3", "" and "5", and an
// empty text gives one empty part. The parts are views into the caller's text and must not outlive
// it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Returns the first problem found with a piece, or an empty string when it passes. Whether two
// pieces share a cell is left to the caller, which sees them all.
std::string checkPiece(const pugi::xml_node& element, std::int32_t width, std::int32_t height) {
    const std::int32_t kind = AttributeReader::_readInt(element, "id");
    if (kind < 0 || kind > SettingsVO::FISH_BLACK_HOLE) return "unknown kind " + std::to_string(kind);
    // These kinds do have rows in the factory table, so this check alone keeps them out of a
    // level.
    if (kind == SettingsVO::FISH_SHOT || kind == SettingsVO::FISH_BIG_IMPLOSION ||
        kind == SettingsVO::FISH_TIME_RELEASE4)
        return "kind " + std::to_string(kind) + " (" + kindName(kind) + ") cannot stand in a level file";
    const std::int32_t x = AttributeReader::_readInt(element, "gridX");
    const std::int32_t y = AttributeReader::_readInt(element, "gridY");
    // Cells count from 0, so a grid 8 wide takes columns 0 to 7.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
               std::to_string(width) + " x " + std::to_string(height) + " grid";
    for (const char* name : {"lifes", "createLifes"}) {
        // An absent attribute is no error; the record then gets whatever its own reading makes of
        // it.
        if (!element.attribute(name)) continue;
        const std::int32_t lifes = AttributeReader::_readInt(element, name);
        if (lifes < 0 || lifes > LevelFile::MAX_LIFES)
            return std::string(name) + " " + std::to_string(lifes) + " is not 0 to " + std::to_string(LevelFile::MAX_LIFES);
    }
    if (kind == SettingsVO::FISH_DIRECTLY) {
        const std::int32_t move = AttributeReader::_readInt(element, "move");
        if (move < 0 || move > 7) return "direction " + std::to_string(move) + " is not a direction code 0 to 7";
    }
    return {};
}

}  // namespace

// The message is built before the name is moved into the level, since it needs the name too.
LevelFile LevelFile::o_invalid(std::string fileName, const std::string& reason) {
    LevelFile level;
    level._error = fileName + ": " + reason;
    level._fileName = std::move(fileName);
    return level;
}

LevelFile LevelFile::_read(const pugi::xml_node& node, std::string fileName) {
    pugi::xml_node root = node;
    // Given a whole document, takes its first element child and so passes over a declaration or
    // comments ahead of it.
    if (node.type() == pugi::node_document)
        root = node.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
    if (!root) return o_invalid(std::move(fileName), "no level element");
    if (std::string_view(root.name()) != "level")
        return o_invalid(std::move(fileName), std::string("the root element is <") + root.name() + ">, not <level>");

    LevelFile level;
    level._fileName = std::move(fileName);
    level._gridX = AttributeReader::_readInt(root, "gridX");
    level._gridY = AttributeReader::_readInt(root, "gridY");
    // From here on the name is taken from the level, because the parameter has been moved from.
    if (level._gridX < 1 || level._gridY < 1 || level._gridX > MAX_GRID_SIDE || level._gridY > MAX_GRID_SIDE)
        return o_invalid(level._fileName, "grid size " + std::to_string(level._gridX) + " x " +
                                              std::to_string(level._gridY) + ": each side must be 1 to " +
                                              std::to_string(MAX_GRID_SIDE) + " cells");

    // Maps each taken cell to the number of the element holding it, counted from 1 over the
    // "settings" children.
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> taken;
    std::size_t index = 0;
    for (const pugi::xml_node& element : root.children("settings")) {
        ++index;
        std::string problem = checkPiece(element, level._gridX, level._gridY);
        if (problem.empty()) {
            const auto cell =
                std::make_pair(AttributeReader::_readInt(element, "gridX"), AttributeReader::_readInt(element, "gridY"));
            // A second piece on a cell does not replace the first entry, so the message can name
            // the earlier element. If elements 1 and 3 both stand on (2, 1), the level is refused
            // at element 3 with "already holds settings element 1".
            const auto [at, fresh] = taken.emplace(cell, index);
            if (!fresh)
                problem = "cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) +
                          ") already holds settings element " + std::to_string(at->second);
        }
        if (!problem.empty()) return o_invalid(level._fileName, describe(element, index) + ": " + problem);
    }

    level._lifes = AttributeReader::_readInt(root, "Lifes");
    // Only 0 falls back to the other spelling; a negative "Lifes" is kept and refused by the next
    // check.
    if (level._lifes == 0) level._lifes = AttributeReader::_readInt(root, "lifes");
    if (level._lifes < 0 || level._lifes > MAX_TAPS)
        return o_invalid(level._fileName,
                         "taps " + std::to_string(level._lifes) + " is not 0 to " + std::to_string(MAX_TAPS));
    level._bestWay = root.attribute("bestWay").value();

    const std::vector<std::string_view> solutions = split(root.attribute("score").value(), ';');
    for (std::size_t s = 0; s < solutions.size(); ++s) {
        // The list is added before its items are read, so a solution without usable lengths still
        // keeps its place. "3,0,-2;4" becomes the lists {3} and {4}, with one warning, for -2 in
        // solution 1.
        std::vector<std::int32_t>& lengths = level._solutions.emplace_back();
        for (std::string_view item : split(solutions[s], ',')) {
            const std::int32_t length = AttributeReader::_parseInt(item);
            if (length > 0) {
                lengths.push_back(length);
            } else if (length < 0) {
                level._warnings.push_back(level._fileName + ": score solution " + std::to_string(s + 1) +
                                          " lists the combo length " + std::to_string(length) + "; left out");
            }
        }
    }
    // No check can fail past this point, so warnings are logged for valid levels only.
    for (const std::string& warning : level._warnings) platform::debugLog("levels", "%s", warning.c_str());

    // One table, built on the first call, serves all levels. Reading records cannot hit a kind
    // without a row, because checkPiece has already limited the kinds to those in the table.
    static const PrototypesFactoryHeadless kinds;
    level._settings = kinds._getSetttings(root);
    level._valid = true;
    return level;
}

LevelFile LevelFile::_readText(std::string_view text, std::string fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    // A parse failure becomes an invalid level like any other, with the byte offset where the
    // parser stopped.
    if (!parsed)
        return o_invalid(std::move(fileName), std::string("not well-formed XML (") + parsed.description() +
                                                  " at offset " + std::to_string(parsed.offset) + ")");
    return _read(document, std::move(fileName));
}

// Uses the path as the file name in all messages. A missing or unreadable file gets the plain
// message, and any other failed result adds its own reason.
LevelFile LevelFile::_readFile(const std::string& path) {
    std::string text;
    const platform::RegularFile::Result read = platform::RegularFile::read(path, MAX_FILE_BYTES, text);
    if (read == platform::RegularFile::Result::Missing || read == platform::RegularFile::Result::Unreadable)
        return o_invalid(path, "cannot be read");
    if (read != platform::RegularFile::Result::Read)
        return o_invalid(path, std::string("cannot be read: ") + platform::RegularFile::reason(read));
    return _readText(text, path);
}

std::string LevelFile::_playError() const {
    if (!_valid) return _error;
    // Nothing to tap, nothing to win or lose by: such a level would never end.
    if (_settings.empty()) return _fileName + ": it holds no pieces";
    return {};
}

void LevelFile::_createIn(GameEngine& engine) const {
    // Thrown before the engine is touched, so its current level stays as it was.
    if (!_valid) throw platform::IllegalOperationError("an invalid level cannot be played");
    auto state = std::make_unique<DataStructures>();
    state->_init(_gridX, _gridY);
    // The new state must be in place before the loop, as pieces are created on the engine's
    // current grid.
    engine._setDataStructure(std::move(state));
    engine._clearLevelDefaultDef();
    for (const SettingsPtr& piece : _settings) {
        // Each piece is cloned twice: one copy goes into play, the other is kept as the starting
        // piece. Changes during play thus reach neither the template nor the starting copy, and
        // the same LevelFile can build its level again.
        const SettingsPtr record = piece->_clone();
        engine._createEntity(record);
        // Cloned after creation, so the starting copy holds the record as _createEntity left it.
        engine._addDefaultEntity(record->_clone());
    }
}

}  // namespace morvi::engine
