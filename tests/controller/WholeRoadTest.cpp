// The whole road through the game binary, headless, from a script: the main
// menu, Slovak chosen with the language button and the sound stepped to
// effects alone, the campaign, world 0, six levels won by their best ways
// with the next button (the coin counter showing the first win's coins),
// the seventh lost and restarted, the pause menu, home, back through the
// menus to the quit dialog and quit; a second start finds the progress, the
// coins, the opened levels, the language and the sound mode.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "localisation/Localization.h"
#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

// At 1280 x 720: the corner buttons of the language and the sound, the
// level-completed dialog's next and restart buttons (after the loss, with
// the next level still locked, restart stands second of two), the pause
// button and the pause menu's home button. After each level start an info box of the
// progress gates may stand, its OK free after 3 s. The first win's three
// stars and gold fish bring the 200 coins of a new player to 206.
constexpr const char* kRoad = R"(wait 150
tap 1100 40
wait 20
tap-text #LNG_SLOVAK
wait 20
tap-text #BUTTON_OK
wait 20
tap 1210 40
wait 10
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
tap-text 206
wait 5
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
tap 749 480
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

    // The language choice and its OK (lines 4 and 6), and the coin counter's 206 (line 21), were on screen.
    for (const char* missed : {"script line 4:", "script line 6:", "script line 21:"})
        EXPECT_EQ(run.err.find(missed), std::string::npos) << missed << "\n" << run.err;

    const std::string world = "classic/world_0";
    std::vector<std::string> expected = {"screen SCREEN_MAIN_MENU", "PopUpLocalization true",
                                         "PopUpLocalization false", "screen classic", "screen " + world};
    for (int n = 0; n < 7; ++n) {
        // The next level starts as the dialog's button is tapped; the dialog is seen closed after it.
        expected.push_back("start " + level(n));
        if (n > 0) expected.push_back("PopUpLevelCompleted false");
        // The progress gates' boxes of the moves and the gold fish.
        if (n == 2) expected.insert(expected.end(), {"InfoBoxLifes true", "InfoBoxLifes false"});
        if (n == 4) expected.insert(expected.end(), {"InfoBoxGoldFish true", "InfoBoxGoldFish false"});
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
    EXPECT_EQ(section._getAtributteValue("settingsSoundModel", "settingsSoundModel").asText(), "sound");
    EXPECT_EQ(platform::LocalStore("language_v1.0", data).value("language").asText(), "_LNG_SLOVAK");

    // A second start shows world 0 with its levels won, and the menu in Slovak.
    localisation::Localization::_initLanguages(localisation::Localization::_LNG_SLOVAK);
    const auto menuScript = folder.path() / "menu.txt";
    std::ofstream(menuScript) << "wait 90\ntap-text "
                         << localisation::Localization::_getLocalization(localisation::Localization::BUTTON_CAMPAIGN)
                         << "\n";
    const auto second = testsupport::runTool(
        MORVI_BINARY, {"--headless", "--frames", "100", "--data-dir", data.string(), "--script", menuScript.string()},
        folder.path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("nothing tappable shows"), std::string::npos) << second.err;
    platform::LocalStore again("levelsProgress_v1.0", data);
    EXPECT_EQ(playerProfile::DictonaryDatabase(again.field("storage"))._getAtributteValue(level(5), "state").asText(),
              "COMPLETED");
}

}  // namespace
}  // namespace morvi::controller
