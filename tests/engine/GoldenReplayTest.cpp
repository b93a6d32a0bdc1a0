// Golden replays: each folder of golden/ holds a level (level.xml), the
// simulation's arguments (taps.txt, as morvi-sim takes them, '#' starts a
// comment) and the outcome worked out by hand from the rules
// (expected.json, whose "why" says how). Every key of the expected outcome
// must match. Add a case by adding a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "engine/simulation/SimulationArguments.h"

namespace morvi::engine {
namespace {

namespace fs = std::filesystem;

fs::path goldenFolder() {
    const char* root = std::getenv("MORVI_TEST_FIXTURES");
    // Listed before ctest sets the variable: the folder beside this file.
    return (root ? fs::path(root) / "engine" : fs::path(__FILE__).parent_path()) / "golden";
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(goldenFolder(), ec))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words of a taps file: white space separates them, '#' comments to the
// end of the line, and "..." keeps spaces inside one word.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
            --i;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) result.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) result.push_back(word);
    return result;
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, MatchesTheOutcomeWorkedOutByHand) {
    const fs::path folder = goldenFolder() / GetParam();
    const LevelFile level = LevelFile::_readFile((folder / "level.xml").string());
    ASSERT_TRUE(level._valid) << level._error;

    std::string error;
    const auto arguments = SimulationArguments::_parse(words(readText(folder / "taps.txt")), error);
    ASSERT_TRUE(arguments) << error;
    ASSERT_TRUE(arguments->_levelPath.empty()) << "taps.txt names no level: the folder's level.xml is played";
    ASSERT_EQ(LevelSimulation::_checkActions(level, arguments->_actions), "");

    const nlohmann::json expected = nlohmann::json::parse(readText(folder / "expected.json"));
    ASSERT_TRUE(expected.is_object());
    for (const char* key : {"why", "result", "rank", "score", "combos", "moveEnds"})
        ASSERT_TRUE(expected.contains(key)) << "expected.json lacks \"" << key << "\"";

    const nlohmann::json actual = nlohmann::json::parse(
        LevelSimulation::_play(level, arguments->_actions, arguments->_options)._toJson().dump());
    for (const auto& [key, value] : expected.items()) {
        if (key == "why") continue;
        ASSERT_TRUE(actual.contains(key)) << "the outcome has no \"" << key << "\"";
        EXPECT_EQ(actual[key], value) << "\"" << key << "\": expected " << value.dump() << ", played "
                                      << actual[key].dump();
    }
    if (HasFailure()) ADD_FAILURE() << "played outcome:\n" << actual.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenReplay, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST(GoldenReplayFolder, HoldsCases) { EXPECT_FALSE(caseNames().empty()) << goldenFolder(); }

}  // namespace
}  // namespace morvi::engine
