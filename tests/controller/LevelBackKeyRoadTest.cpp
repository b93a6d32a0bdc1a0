// The game binary headless in a level: the back key takes the front-most
// thing first (an info box before the pause menu), and after a loss the next
// button leads on only to a level the player has opened.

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

struct Played {
    std::vector<std::string> lines;  // dialogs, starts and results, in order
    std::string text;
};

Played play(const std::string& level, const std::string& script, int frames) {
    TemporaryFolder folder("morvi-level-back-key");
    const auto file = folder.path() / "road.txt";
    std::ofstream(file) << script;
    const auto events = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(
        MORVI_BINARY,
        {"--headless", "--frames", std::to_string(frames), "--size", "1280x720", "--data-dir",
         (folder.path() / "data").string(), "--demo-level", level, "--script", file.string(), "--events",
         events.string()},
        folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const testsupport::EventLines read(events);
    Played played{{}, read.text()};
    for (const auto& line : read.all()) {
        auto field = [&](const std::string& name) { return testsupport::EventLines::field(line, name); };
        const std::string event = field("event");
        if (event == "dialog") played.lines.push_back(field("class") + " " + field("open"));
        else if (event == "levelStart") played.lines.push_back("start " + field("id"));
        else if (event == "levelResult") played.lines.push_back("result " + field("victory"));
    }
    return played;
}

// The third level's first start opens the Moves box, locked for 3 s: the
// back key waits for it, then closes it, and only then opens and closes the
// pause menu.
TEST(LevelBackKeyRoadTest, AnInfoBoxGoesBeforeThePauseMenu) {
    const Played p = play("classic/world_0/level_2",
                          "wait 60\nkey back\nwait 10\nkey back\nwait 140\nkey back\nwait 10\nkey back\nwait 10\n"
                          "key back\nwait 10\n",
                          300);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"start classic/world_0/level_2", "InfoBoxLifes true",
                                                  "InfoBoxLifes false", "PopUpInGameMenu true",
                                                  "PopUpInGameMenu false"}))
        << p.text;
}

// At 1280 x 720: the result's buttons stand at 422, 640 and 858 across; two
// of them, without the next button, at 531 and 749. The seventh level is
// lost by these taps.
constexpr const char* kLose = "tap-cell 0 0\nwait 60\ntap-cell 1 0\nwait 60\ntap-cell 3 0\nwait 60\ntap-cell 3 0\nwait 200\n";

TEST(LevelBackKeyRoadTest, AfterALossTheNextButtonLeadsOnlyToAnOpenedLevel) {
    // Its chain runs longer than a second: the taps wait for it.
    const std::string win =
        testsupport::bestWayTaps(std::filesystem::path(MORVI_LEVELS_DIR) / "classic/world_0/level_6.xml", 120);
    // Lost while the next level is locked: no next button, its place takes no
    // tap. Restarted, won (the next level opens), restarted and lost again:
    // now the next button leads on.
    const std::string script = std::string("wait 80\n") + kLose +
                               "tap 858 480\nwait 40\ntap 749 480\nwait 60\n" + win + "wait 260\n" +
                               "tap 640 480\nwait 60\n" + kLose + "tap 858 480\nwait 60\n";
    const Played p = play("classic/world_0/level_6", script, 2200);
    std::vector<std::string> starts, results;
    for (const std::string& line : p.lines) {
        if (line.rfind("start ", 0) == 0) starts.push_back(line.substr(6));
        if (line.rfind("result ", 0) == 0) results.push_back(line.substr(7));
    }
    EXPECT_EQ(results, (std::vector<std::string>{"false", "true", "false"})) << p.text;
    EXPECT_EQ(starts, (std::vector<std::string>{"classic/world_0/level_6", "classic/world_0/level_6",
                                                 "classic/world_0/level_6", "classic/world_0/level_7"}))
        << p.text;
}

}  // namespace
}  // namespace morvi::controller
