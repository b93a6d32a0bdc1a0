// The level's developer view on the game binary: a level played to its
// result by a script of taps on its cells, the refusals of an unknown level
// or skin, and one reference picture per skin of a small level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "controller/DemoLevel.h"
#include "platform/render/SdlPngFile.h"
#include "playerProfile/GoldLogic.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

TEST(DemoLevelTest, ALevelPlayedByItsBestWayIsWonAndWrittenToTheProfile) {
    TemporaryFolder folder("morvi-demo-level");
    const auto script = folder.path() / "best.txt";
    // classic/world_0/level_3: bestWay 0,1;1,1;0,1.
    std::ofstream(script) << "wait 170\ntap-cell 0 1\nwait 120\ntap-cell 1 1\nwait 160\ntap-cell 0 1\n";
    const auto data = folder.path() / "data";
    const auto run = testsupport::runTool(
        MORVI_BINARY,
        {"--headless", "--frames", "700", "--data-dir", data.string(), "--demo-level", "classic/world_0/level_3",
         "--script", script.string()},
        folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("morvi [demo] level classic/world_0/level_3 won, rank ach"), std::string::npos) << run.err;
    bool stored = false;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (testsupport::readText(entry.path()).find("classic/world_0/level_3") != std::string::npos) stored = true;
    EXPECT_TRUE(stored) << "the result is in the player's stores";
}

// classic/world_0/level_0 won by its one tap at frame 171 gives its result at
// frame 199 and flies its three coin shares (1, 2, 3) from frame 263 on: a
// game closed at frame 240 has stored the result, and with it every coin.
TEST(DemoLevelTest, CoinsStillFlyingWhenTheGameClosesAreInTheStoredBalance) {
    TemporaryFolder folder("morvi-demo-level-coins");
    const auto script = folder.path() / "win.txt";
    std::ofstream(script) << "wait 170\ntap-cell 2 2\n";
    const auto data = folder.path() / "data";
    const auto events = folder.path() / "events.txt";
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "240", "--data-dir", data.string(),
                                           "--demo-level", "classic/world_0/level_0", "--script", script.string(),
                                           "--events", events.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testsupport::EventLines played(events);
    ASSERT_TRUE(played.has({{"event", "levelResult"}})) << played.text();
    EXPECT_FALSE(played.has({{"balance", 201}})) << "no share had landed yet: " << played.text();
    const std::string global = testsupport::readText(data / "global_v1.0.json");
    EXPECT_NE(global.find("\"globalGold\":\"206\""), std::string::npos) << global;
}

// Each boss level as shipped, from a fresh profile, tapping its best way's
// cells one move after another (each move and the boss's action given time
// to end), then the bubbles of a first defeat: won with the gold fish.
class DemoBossLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoBossLevel, IsWonByItsBestWayWithItsBoss) {
    const std::string id = GetParam();
    pugi::xml_document level;
    ASSERT_TRUE(level.load_file((std::string(MORVI_LEVELS_DIR) + "/" + id + ".xml").c_str()));
    std::string way = level.child("level").attribute("bestWay").value();
    ASSERT_FALSE(way.empty());
    std::string script = "wait 250\n";
    for (char& c : way)
        if (c == ';' || c == ',') c = ' ';
    std::stringstream cells(way);
    for (std::int32_t x = 0, y = 0; cells >> x >> y;)
        script += "tap-cell " + std::to_string(x) + " " + std::to_string(y) + "\nwait 300\n";
    // A bubble may lie under another until that one is collected: twice over.
    const auto& rewards = id.find("world_1") != std::string::npos ? playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1
                                                                    : playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2;
    script += "wait 200\n";
    for (int pass = 0; pass < 2; ++pass)
        for (const std::int32_t coins : rewards) script += "tap-text +" + std::to_string(coins) + "\nwait 30\n";
    TemporaryFolder folder("morvi-demo-boss-level");
    const auto file = folder.path() / "way.txt";
    std::ofstream(file) << script;
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "4200", "--data-dir", (folder.path() / "data").string(),
                                           "--demo-level", id, "--script", file.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("morvi [demo] level " + id + " won, rank ach4"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Bosses, DemoBossLevel,
                         ::testing::Values("classic/world_1/level_27", "classic/world_1/level_28",
                                           "classic/world_1/level_29", "classic/world_2/level_42",
                                           "classic/world_2/level_43", "classic/world_2/level_44"));

// A line that loses classic/world_2/level_42 whatever its boss draws: the
// result's own rank counts the taps left (at least "ach1" on a boss level),
// but a loss stores none, and the event says what the profile keeps.
TEST(DemoLevelTest, ALostLevelsResultEventCarriesTheStoredRank) {
    TemporaryFolder folder("morvi-demo-level-lost");
    const auto script = folder.path() / "lose.txt";
    std::string taps = "wait 250\ntap-cell 3 0\nwait 300\n";
    for (int i = 0; i < 7; ++i) taps += "tap-cell 0 3\nwait 300\n";
    std::ofstream(script) << taps;
    const auto events = folder.path() / "events.txt";
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "2800", "--data-dir", (folder.path() / "data").string(),
                                           "--demo-level", "classic/world_2/level_42", "--script", script.string(),
                                           "--events", events.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("morvi [demo] level classic/world_2/level_42 lost, rank ach1"), std::string::npos) << run.err;
    const testsupport::EventLines played(events);
    EXPECT_TRUE(played.has({{"event", "levelResult"},
                            {"id", "classic/world_2/level_42"},
                            {"victory", false},
                            {"rank", "none"},
                            {"goldFish", false}}))
        << played.text();
}

TEST(DemoLevelTest, AnUnknownLevelOrSkinIsRefused) {
    TemporaryFolder folder("morvi-demo-level-bad");
    const auto data = (folder.path() / "data").string();
    const auto level = testsupport::runTool(
        MORVI_BINARY, {"--headless", "--frames", "300", "--data-dir", data, "--demo-level", "classic/world_0/level_999"},
        folder.path());
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_NE(level.err.find("no level 'classic/world_0/level_999'"), std::string::npos) << level.err;
    const auto skin = testsupport::runTool(MORVI_BINARY,
                                           {"--headless", "--frames", "300", "--data-dir", data, "--demo-level",
                                            "classic/world_0/level_3", "--skin", "PURPLE"},
                                           folder.path());
    EXPECT_EQ(skin.exitCode, 2);
    EXPECT_NE(skin.err.find("no skin 'PURPLE'"), std::string::npos) << skin.err;
}

TEST(DemoLevelTest, TheSkinOptionNamesTheSixSkinsInAnyCase) {
    EXPECT_EQ(DemoLevel::_skinId("candy"), "CANDY");
    EXPECT_EQ(DemoLevel::_skinId("Technic"), "TECHNIC");
    EXPECT_EQ(DemoLevel::_skinId("shape"), "SHAPES");
    EXPECT_EQ(DemoLevel::_skinId("SHAPES"), "SHAPES");
    EXPECT_EQ(DemoLevel::_skinId("NONE"), "");
    EXPECT_EQ(DemoLevel::_skinId(""), "");
}

// Per channel, and the share of pixels allowed beyond it: drivers round
// differently, and the bubbles and the plants' sway stand where the random
// draws and the frames of start-up before the level left them. A wrong
// skin, background, grid or row of pieces is far beyond it.
constexpr int kTolerance = 26;
constexpr double kOutliers = 0.03;

class DemoLevelPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoLevelPicture, MatchesItsReference) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer build: the GL driver is not instrumented, pixel tests run in the normal build";
#endif
    const std::string skin = GetParam();
    TemporaryFolder folder("morvi-demo-level-picture");
    const auto shot = folder.path() / "shot.png";
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--size", "380x240", "--frames", "170", "--data-dir",
                                           (folder.path() / "data").string(), "--demo-level", "classic/world_0/level_3",
                                           "--skin", skin, "--screenshot", shot.string()},
                                          folder.path());
    if (run.exitCode != 0 && run.err.find("no GPU renderer") != std::string::npos) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    const std::filesystem::path tests =
        fixtures ? std::filesystem::path(fixtures)
                 : std::filesystem::path(MORVI_BUILD_ROOT).parent_path().parent_path() / "tests";
    const auto reference = tests / "controller" / "reference" / ("level_" + skin + ".png");
    if (std::getenv("MORVI_UPDATE_REFERENCES")) {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written: " << reference;
    }
    std::string error;
    const auto actual = platform::SdlPngFile::read(shot.string(), error);
    ASSERT_TRUE(actual) << error;
    const auto expected = platform::SdlPngFile::read(reference.string(), error);
    ASSERT_TRUE(expected) << error;
    ASSERT_EQ(actual->width, expected->width);
    ASSERT_EQ(actual->height, expected->height);
    std::size_t outliers = 0;
    for (std::size_t i = 0; i < actual->rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(actual->rgba[i + c]) - int(expected->rgba[i + c])) > kTolerance) {
                ++outliers;
                break;
            }
    const double share = double(outliers) / (actual->rgba.size() / 4);
    if (share > kOutliers) std::filesystem::copy_file(shot, "level_" + skin + ".actual.png",
                                                      std::filesystem::copy_options::overwrite_existing);
    EXPECT_LE(share, kOutliers) << "written beside the test as level_" << skin << ".actual.png";
}

INSTANTIATE_TEST_SUITE_P(Skins, DemoLevelPicture,
                         ::testing::Values("CLASSIC", "ALIEN", "TECHNIC", "POOP", "CANDY", "SHAPES"));

}  // namespace
}  // namespace morvi::controller
