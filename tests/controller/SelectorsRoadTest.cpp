// The game binary headless: from the main menu through the campaign's world
// strip and the first world's page of levels into the first level, played
// by its best way, and from its result back to the level selector.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/BestWay.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

TEST(SelectorsRoadTest, CampaignTheCentredWorldItsFirstLevelAndBack) {
    TemporaryFolder folder("morvi-selectors-road");
    const auto script = folder.path() / "road.txt";
    // In a 1280 x 720 window the centred card lies around the middle and the
    // page's first button around (378, 175).
    std::ofstream(script) << "wait 150\ntap-text #BUTTON_CAMPAIGN\nwait 40\n"
                             "tap 640 360\nwait 40\ntap 378 175\nwait 120\n"
                          << testsupport::bestWayTaps(std::filesystem::path(MORVI_LEVELS_DIR) / "classic/world_0/level_0.xml")
                          << "wait 300\n"
                             // The level-completed dialog's main-menu button, the first of its row.
                             "tap 422 480\nwait 60\n";
    const auto events = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(
        MORVI_BINARY,
        {"--headless", "--frames", "900", "--size", "1280x720", "--data-dir", (folder.path() / "data").string(),
         "--script", script.string(), "--events", events.string()},
        folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testsupport::EventLines played(events);
    EXPECT_EQ(played.ids("screen"),
              (std::vector<std::string>{"SCREEN_MAIN_MENU", "classic", "classic/world_0", "classic/world_0"}))
        << played.text();
    EXPECT_EQ(played.ids("levelStart"), std::vector<std::string>{"classic/world_0/level_0"}) << played.text();
    EXPECT_TRUE(played.has({{"event", "levelResult"}, {"id", "classic/world_0/level_0"}, {"victory", true}}))
        << played.text();
}

}  // namespace
}  // namespace morvi::controller
