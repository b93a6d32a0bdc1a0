// The game binary headless, driven by a script: the events show the road.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

TEST(ScriptedRunTest, CampaignAndTheBackKey) {
    TemporaryFolder folder("morvi-scripted-run");
    const auto script = folder.path() / "road.txt";
    // The stream is a temporary: it closes at the end of the statement, so the script is complete
    // on disk before the game starts. The button is found by its text key, not by a position.
    std::ofstream(script) << "# main menu, campaign, back\nwait 150\ntap-text #BUTTON_CAMPAIGN\nwait 5\nkey back\n";
    const auto events = folder.path() / "events.jsonl";
    // The script waits 155 of the 200 frames; the rest leave the back key time to bring the main
    // menu up again.
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "200", "--data-dir", (folder.path() / "data").string(),
                                           "--script", script.string(), "--events", events.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testsupport::EventLines played(events);
    // The whole list is compared, so an extra or repeated screen fails too.
    EXPECT_EQ(played.ids("screen"), (std::vector<std::string>{"SCREEN_MAIN_MENU", "classic", "SCREEN_MAIN_MENU"}))
        << played.text();
    // The run ends with its stores written.
    EXPECT_TRUE(played.has({{"event", "flush"}})) << played.text();
    EXPECT_TRUE(played.has({{"event", "skin"}, {"id", "CLASSIC"}})) << played.text();
}

TEST(ScriptedRunTest, ALineThatDoesNotParseStopsTheRunWithItsNumber) {
    TemporaryFolder folder("morvi-scripted-bad");
    const auto script = folder.path() / "bad.txt";
    std::ofstream(script) << "wait 10\n\ntap 1\n";
    const auto run = testsupport::runTool(MORVI_BINARY, {"--headless", "--frames", "20", "--script", script.string()},
                                          folder.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.txt:3:"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace morvi::controller
