// The level's developer view on the game binary: a level played to its
// result by a script of taps on its cells, the refusals of an unknown level
// or skin, and one reference picture per skin of a small level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "controller/DemoLevel.h"
#include "platform/render/SdlPngFile.h"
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
    EXPECT_NE(run.err.find("morvi: level classic/world_0/level_3 won, rank ach"), std::string::npos) << run.err;
    bool stored = false;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (testsupport::readText(entry.path()).find("classic/world_0/level_3") != std::string::npos) stored = true;
    EXPECT_TRUE(stored) << "the result is in the player's stores";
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
