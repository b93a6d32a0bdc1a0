// The game binary itself, headless, twice over one fresh data folder: the
// first run starts up, writes the stores and counts one start; the second
// finds them and counts two.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/ToolRun.h"

namespace morvi::app::test {
namespace {

using testsupport::TemporaryFolder;

std::string storedStarts(const std::filesystem::path& folder) {
    platform::LocalStore global("global_v1.0", folder);
    const playerProfile::DictonaryDatabase section(global.field("storage"));
    return section._getAtributteValue("globalApplicationStarts", "globalApplicationStarts").asText();
}

TEST(EndToEndTest, TwoHeadlessRunsShareTheirStores) {
    TemporaryFolder folder("morvi-app-e2e");
    const std::filesystem::path data = folder.path() / "data";
    const std::vector<std::string> args = {"--headless", "--frames", "400", "--data-dir", data.string()};

    const auto first = testsupport::runTool(MORVI_BINARY, args, folder.path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("start-up stopped"), std::string::npos) << first.err;
    for (const char* name : {"leaderboard_v", "levelsProgress_v", "global_v", "timeIncremet_v", "language_v",
                             "offer_v", "news_v", "levelIndex_v"})
        EXPECT_TRUE(std::filesystem::exists(data / (std::string(name) + "1.0.json"))) << name;
    EXPECT_EQ(storedStarts(data), "1");
    EXPECT_TRUE(platform::LocalStore("global_v1.0", data).value("firstRun").truthy());

    const auto second = testsupport::runTool(MORVI_BINARY, args, folder.path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(storedStarts(data), "2");
    // Each start-up ended with its "StartApp" event.
    const std::string events = testsupport::readText(data / "analytics.jsonl");
    std::size_t startApps = 0;
    for (std::size_t at = events.find("\"StartApp\""); at != std::string::npos; at = events.find("\"StartApp\"", at + 1))
        ++startApps;
    EXPECT_EQ(startApps, 2u);
}

}  // namespace
}  // namespace morvi::app::test
