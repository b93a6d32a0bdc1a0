// Shipped levels played by their best way with taps at the views' centres,
// through the stage's hit testing, end as the rules' own simulation says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LevelFixture.h"
#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"

namespace morvi::graphics {
namespace {

// Reads a level file as text. A file that cannot be opened gives an empty string, which the caller
// has to check before parsing.
std::string readLevel(const std::string& id) {
    // Beside the tests under ctest; else from the build tree inside the sources.
    const char* root = std::getenv("MORVI_TEST_FIXTURES");
    // Without the variable, four parent steps lead from the running binary to the source root:
    // /m/build/tests/bin/run gives /m, and so /m/tests.
    const std::filesystem::path tests =
        root ? std::filesystem::path(root)
             : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path() /
                   "tests";
    std::ifstream in(tests / ".." / "assets" / "levels" / (id + ".xml"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StageReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(StageReplay, TheBestWayTappedOnTheViewsEndsAsTheSimulation) {
    const std::string id = GetParam();
    const std::string xml = readLevel(id);
    ASSERT_FALSE(xml.empty()) << id;
    // A static value, so it is set ahead of both the simulation and the play on the stage, and it
    // stays set after the test.
    foundation::Constants::_FISH_SHOT_SPEED = 12;
    const engine::LevelFile file = engine::LevelFile::_readText(xml, id);
    ASSERT_TRUE(file._valid);
    std::vector<engine::LevelSimulation::Action> actions;
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::stringstream way(doc.child("level").attribute("bestWay").as_string());
    std::string step;
    // Splits the way at each semicolon: "2,2;4,1" becomes the actions (2,2) and (4,1). A trailing
    // semicolon adds no step, but an empty step in the middle would make stoi throw.
    while (std::getline(way, step, ';')) {
        engine::LevelSimulation::Action a;
        a.x = std::stoi(step.substr(0, step.find(',')));
        a.y = std::stoi(step.substr(step.find(',') + 1));
        actions.push_back(a);
    }
    ASSERT_FALSE(actions.empty());
    engine::LevelSimulation::Options options;
    options.levelId = id;
    const auto expected = engine::LevelSimulation::_play(file, actions, options);
    ASSERT_EQ(expected.result, "won") << "a best way wins";

    test::LevelFixture f;
    std::string result = "unfinished";
    std::string rank;
    f.core->SIGNAL_LEVEL_COMPLETED.add([&](bool victory, const std::string& r) {
        result = victory ? "won" : "lost";
        rank = r;
    });
    f.play(xml, id);
    f.gameFrames(40);
    for (const auto& a : actions) {
        // Each tap needs a level still in play. A win or loss before the last action fails here,
        // not at the final comparison.
        ASSERT_EQ(result, "unfinished");
        ASSERT_NE(f.at(a.x, a.y), nullptr) << a.x << "," << a.y;
        ASSERT_NE(f.at(a.x, a.y)->_interactive, nullptr);
        f.tap(f.at(a.x, a.y)->_interactive->_getPixelX(), f.at(a.x, a.y)->_interactive->_getPixelY());
        // Steps one frame at a time until the engine has finished its chain, since the next tap
        // must meet a settled board. The limit of 4000 frames lets a chain that never ends fail
        // the test instead of hanging it.
        for (int i = 0; i < 4000 && f.core->_getGameEngine()._isCalculating(); ++i) f.gameFrames(1);
        f.gameFrames(15);
    }
    f.gameFrames(40);
    EXPECT_EQ(result, expected.result);
    EXPECT_EQ(rank, expected.rank);
    EXPECT_DOUBLE_EQ(f.core->_getGameLogic()._getScoreCalculator()._getTotalScore(), expected.score);
}

// Each value serves both as the level id and as the path below assets/levels, to which readLevel
// adds ".xml".
INSTANTIATE_TEST_SUITE_P(Shipped, StageReplay,
                         ::testing::Values("classic/world_0/level_3", "classic/world_2/level_21",
                                           "classic/world_5/level_87"));

}  // namespace
}  // namespace morvi::graphics
