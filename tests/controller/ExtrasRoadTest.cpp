// The game binary headless: from the main menu to the extras, the credits,
// the story video (no video plane headless: it ends at once) and back, and
// the locked leaderboard, with taps and the back key.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

TEST(ExtrasRoadTest, ExtrasCreditsStoryAndTheLockedLeaderboardFollowTheScreenMap) {
    TemporaryFolder folder("morvi-extras-road");
    const auto script = folder.path() / "road.txt";
    std::ofstream(script) << "wait 150\ntap-text #BUTTON_EXTRA\nwait 40\n"
                             "tap-text #BUTTON_CREDITS\nwait 40\nkey back\nwait 40\n"
                             "tap-text #BUTTON_PLAY_VIDEO\nwait 40\nkey back\nwait 40\n"
                             "tap-text #BUTTON_LEADERBOARD\nwait 40\nkey back\nwait 40\n";
    const auto events = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(
        MORVI_BINARY,
        {"--headless", "--frames", "700", "--size", "1280x720", "--data-dir", (folder.path() / "data").string(),
         "--script", script.string(), "--events", events.string()},
        folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testsupport::EventLines played(events);
    EXPECT_EQ(played.ids("screen"), (std::vector<std::string>{"SCREEN_MAIN_MENU", "SCREEN_EXTRA", "SCREEN_CREDITS",
                                                       "SCREEN_EXTRA", "SCREEN_PLAY_VIDEO", "SCREEN_EXTRA",
                                                       "SCREEN_MAIN_MENU", "SCREEN_LEADERBOARDS", "SCREEN_MAIN_MENU"}))
        << played.text();
    EXPECT_TRUE(played.has({{"event", "video"}, {"playing", false}})) << played.text();
}

}  // namespace
}  // namespace morvi::controller
