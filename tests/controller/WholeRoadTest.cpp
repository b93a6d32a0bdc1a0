// The whole road through the game binary, headless, from a script: the main
// menu, the campaign, world 0, six levels won by their best ways with the
// next button, the seventh lost and restarted, the pause menu, home, back
// through the menus to the quit dialog and quit; a second start finds the
// progress, the coins and the opened levels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

// At 1280 x 720: the level-completed dialog's next and restart buttons, the
// pause button and the pause menu's home button. After each level start an
// info box of the progress gates may stand, its OK free after 3 s.
constexpr const char* kRoad = R"(wait 150
tap-text #BUTTON_CAMPAIGN
wait 30
tap 640 360
wait 30
tap 378 175
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 2 2
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 4 2
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 2 2
wait 60
tap-cell 2 2
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 0 1
wait 60
tap-cell 1 1
wait 60
tap-cell 0 1
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 4 2
wait 60
tap-cell 3 1
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 3 1
wait 260
tap 858 480
wait 80
wait 130
tap-text #BUTTON_OK
wait 20
tap-cell 0 0
wait 60
tap-cell 1 0
wait 60
tap-cell 3 0
wait 60
tap-cell 3 0
wait 200
tap 640 480
wait 80
tap-cell 0 0
wait 60
tap 68 545
wait 30
tap 442 412
wait 30
key back
wait 10
key back
wait 10
key back
wait 10
tap-text #BUTTON_YES
wait 60
)";

// The events without the coin counts, as "event key" lines.
std::vector<std::string> road(const testsupport::EventLines& played) {
    std::vector<std::string> lines;
    for (const auto& line : played.all()) {
        auto field = [&](const std::string& name) { return testsupport::EventLines::field(line, name); };
        const std::string event = field("event");
        if (event == "screen") lines.push_back("screen " + field("id"));
        else if (event == "dialog") lines.push_back(field("class") + " " + field("open"));
        else if (event == "levelStart") lines.push_back("start " + field("id"));
        else if (event == "levelResult") lines.push_back("result " + field("id") + " " + field("victory"));
    }
    return lines;
}

std::string level(int n) { return "classic/world_0/level_" + std::to_string(n); }

TEST(WholeRoadTest, FromTheMainMenuThroughSevenLevelsToTheQuitDialogAndBack) {
    TemporaryFolder folder("morvi-whole-road");
    const auto script = folder.path() / "road.txt";
    std::ofstream(script) << kRoad;
    const auto data = folder.path() / "data";
    const auto events = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "6000", "--size", "1280x720", "--data-dir",
                                           data.string(), "--script", script.string(), "--events", events.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string world = "classic/world_0";
    std::vector<std::string> expected = {"screen SCREEN_MAIN_MENU", "screen classic", "screen " + world};
    for (int n = 0; n < 7; ++n) {
        // The next level starts as the dialog's button is tapped; the dialog is seen closed after it.
        expected.push_back("start " + level(n));
        if (n > 0) expected.push_back("PopUpLevelCompleted false");
        if (n == 6) break;
        expected.push_back("result " + level(n) + " true");
        expected.push_back("PopUpLevelCompleted true");
    }
    // The lost level, its restart, the pause menu, home and the way out.
    for (const std::string& step :
         {"result " + level(6) + " false", std::string("PopUpLevelCompleted true"), "start " + level(6),
          std::string("PopUpLevelCompleted false"), std::string("PopUpInGameMenu true"), "screen " + world,
          std::string("PopUpInGameMenu false"), std::string("screen classic"), std::string("screen SCREEN_MAIN_MENU"),
          std::string("PopUpCloseApplication true"), std::string("PopUpCloseApplication false")})
        expected.push_back(step);
    const testsupport::EventLines played(events);
    EXPECT_EQ(road(played), expected) << played.text();

    // What the stores keep for the next start.
    platform::LocalStore progress("levelsProgress_v1.0", data);
    const playerProfile::DictonaryDatabase levels(progress.field("storage"));
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(levels._getAtributteValue(level(n), "state").asText(), "COMPLETED") << n;
        EXPECT_EQ(levels._getAtributteValue(level(n), "completedTimes").asText(), "1") << n;
    }
    EXPECT_EQ(levels._getAtributteValue(level(6), "tryToContinue").asText(), "1");
    platform::LocalStore global("global_v1.0", data);
    const playerProfile::DictonaryDatabase section(global.field("storage"));
    EXPECT_GT(std::stoi(section._getAtributteValue("globalGold", "globalGold").asText()), 200);

    // A second start shows world 0 with its levels won.
    const auto second = testsupport::runTool(
        MORVI_BINARY, {"--headless", "--frames", "100", "--data-dir", data.string()}, folder.path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    platform::LocalStore again("levelsProgress_v1.0", data);
    EXPECT_EQ(playerProfile::DictonaryDatabase(again.field("storage"))._getAtributteValue(level(5), "state").asText(),
              "COMPLETED");
}

}  // namespace
}  // namespace morvi::controller
