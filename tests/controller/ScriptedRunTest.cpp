// The game binary headless, driven by a script: the events show the road.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

std::vector<std::string> screens(const std::string& events) {
    std::vector<std::string> ids;
    const std::string tag = "\"event\":\"screen\",\"id\":\"";
    for (std::size_t at = events.find(tag); at != std::string::npos; at = events.find(tag, at + 1)) {
        const std::size_t from = at + tag.size();
        ids.push_back(events.substr(from, events.find('"', from) - from));
    }
    return ids;
}

TEST(ScriptedRunTest, CampaignAndTheBackKey) {
    TemporaryFolder folder("morvi-scripted-run");
    const auto script = folder.path() / "road.txt";
    std::ofstream(script) << "# main menu, campaign, back\nwait 150\ntap-text #BUTTON_CAMPAIGN\nwait 5\nkey back\n";
    const auto events = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(MORVI_BINARY,
                                          {"--headless", "--frames", "200", "--data-dir", (folder.path() / "data").string(),
                                           "--script", script.string(), "--events", events.string()},
                                          folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = testsupport::readText(events);
    EXPECT_EQ(screens(text), (std::vector<std::string>{"SCREEN_MAIN_MENU", "classic", "SCREEN_MAIN_MENU"})) << text;
    // The run ends with its stores written.
    EXPECT_NE(text.rfind("\"event\":\"flush\""), std::string::npos);
    EXPECT_NE(text.find("\"event\":\"skin\",\"id\":\"CLASSIC\""), std::string::npos) << text;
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
