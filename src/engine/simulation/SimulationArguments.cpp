/*
 * Turns command-line words into a level path, options and a list of actions for LevelSimulation.
 * _parse goes through the words once and hands action texts to _parseAction, keeping them in the
 * order given across --tap, --drop and --taps. The first bad word fills error and ends the parse
 * with no value. Only the form is checked here: whether a cell lies on the grid or a weapon id
 * exists is left to LevelSimulation::_checkActions, which knows the level.
 */
#include "engine/simulation/SimulationArguments.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace morvi::engine {

namespace {

template <class Int>
std::optional<Int> parseNumber(std::string_view text) {
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits the type: "12x", " 12", "+12" and an overflowing
    // value are all refused, as is "-5" for an unsigned type.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The words are views into the text, so it must outlive them. Runs of separators, also at the
// ends, yield no empty words.
std::vector<std::string_view> splitSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

std::optional<LevelSimulation::Action> SimulationArguments::_parseAction(std::string_view word, std::string& error) {
    LevelSimulation::Action action;
    std::string_view rest = word;
    // "15@2,3@40" gives weapon 15, then frame 40, then cell 2,3. In "2,3@40" the comma comes
    // before the '@', so it is a tap with a frame. With no comma, npos compares as the largest
    // position, so "15@" is read as a weapon and then fails on its empty cell.
    const std::size_t firstAt = rest.find('@');
    const std::size_t comma = rest.find(',');
    // A weapon id comes before the cell: "15@2,3".
    if (firstAt != std::string_view::npos && firstAt < comma) {
        const auto weapon = parseNumber<std::int32_t>(rest.substr(0, firstAt));
        if (!weapon) {
            error = "bad super weapon in \"" + std::string(word) + "\"";
            return std::nullopt;
        }
        action.type = LevelSimulation::Action::Type::Drop;
        action.weapon = *weapon;
        rest.remove_prefix(firstAt + 1);
    }
    const std::size_t frameAt = rest.find('@');
    if (frameAt != std::string_view::npos) {
        const auto frame = parseNumber<std::int32_t>(rest.substr(frameAt + 1));
        // 0 is refused because in an Action it means waiting for the previous move to end.
        if (!frame || *frame < 1) {
            error = "bad frame in \"" + std::string(word) + "\" (frames count from 1)";
            return std::nullopt;
        }
        action.frame = *frame;
        rest = rest.substr(0, frameAt);
    }
    const std::size_t split = rest.find(',');
    const auto x = split == std::string_view::npos ? std::nullopt : parseNumber<std::int32_t>(rest.substr(0, split));
    // All after the first comma must be the row, so "1,2,3" fails on "2,3". A negative number
    // passes here and is caught by the grid check.
    const auto y = split == std::string_view::npos ? std::nullopt : parseNumber<std::int32_t>(rest.substr(split + 1));
    if (!x || !y) {
        error = "bad cell in \"" + std::string(word) + "\" (expected column,row)";
        return std::nullopt;
    }
    action.x = *x;
    action.y = *y;
    return action;
}

std::optional<SimulationArguments> SimulationArguments::_parse(const std::vector<std::string>& words,
                                                               std::string& error) {
    SimulationArguments parsed;
    auto value = [&](std::size_t& i) -> const std::string* {
        if (i + 1 >= words.size()) {
            error = words[i] + " needs a value";
            return nullptr;
        }
        // Moves the loop's index onto the value, so it is not read again as a word of its own. It
        // is taken even if it starts with a dash: "--seed --tap" fails as a bad seed.
        return &words[++i];
    };
    auto positive = [&](const std::string& option, const std::string& text) -> std::optional<std::int32_t> {
        const auto number = parseNumber<std::int32_t>(text);
        if (!number || *number < 1) {
            error = option + " takes a whole number from 1, not \"" + text + "\"";
            return std::nullopt;
        }
        return number;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "-h" || word == "--help") {
            // Parsing goes on, so a bad word after --help still fails.
            parsed._help = true;
        } else if (word == "--tap" || word == "--drop") {
            const std::string* text = value(i);
            if (!text) return std::nullopt;
            auto action = _parseAction(*text, error);
            if (!action) return std::nullopt;
            const bool isDrop = action->type == LevelSimulation::Action::Type::Drop;
            // The text decides the type, and the option must agree: "--tap 15@2,3" is refused.
            // --taps skips this test and takes both forms mixed.
            if (isDrop != (word == "--drop")) {
                error = word == "--drop" ? "--drop takes ID@X,Y, not \"" + *text + "\""
                                         : "--tap takes X,Y, not \"" + *text + "\"";
                return std::nullopt;
            }
            parsed._actions.push_back(*action);
        } else if (word == "--taps") {
            const std::string* text = value(i);
            if (!text) return std::nullopt;
            for (std::string_view item : splitSpaces(*text)) {
                auto action = _parseAction(item, error);
                if (!action) return std::nullopt;
                parsed._actions.push_back(*action);
            }
        } else if (word == "--shot-speed" || word == "--max-frames") {
            const std::string* text = value(i);
            if (!text) return std::nullopt;
            const auto number = positive(word, *text);
            if (!number) return std::nullopt;
            (word == "--shot-speed" ? parsed._options.shotSpeed : parsed._options.maxFrames) = *number;
        } else if (word == "--seed") {
            const std::string* text = value(i);
            if (!text) return std::nullopt;
            const auto seed = parseNumber<std::uint64_t>(*text);
            if (!seed) {
                error = "--seed takes a whole number from 0, not \"" + *text + "\"";
                return std::nullopt;
            }
            parsed._options.seed = *seed;
        } else if (word == "--level-id") {
            const std::string* text = value(i);
            if (!text) return std::nullopt;
            parsed._options.levelId = *text;
        } else if (word.starts_with("-") && word.size() > 1) {
            error = "unknown option " + word;
            return std::nullopt;
        } else if (parsed._levelPath.empty()) {
            // A lone "-" also ends up here, as a path.
            parsed._levelPath = word;
        } else {
            error = "one level file only (\"" + parsed._levelPath + "\", then \"" + word + "\")";
            return std::nullopt;
        }
    }
    // A missing level path is not an error here; the caller has to test for an empty one.
    return parsed;
}

}  // namespace morvi::engine
