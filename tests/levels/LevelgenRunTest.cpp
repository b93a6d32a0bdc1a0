// The levelgen tool as the developer runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ToolRun.h"

namespace {

using morvi::testsupport::readText;
using morvi::testsupport::runTool;
using morvi::testsupport::TemporaryFolder;
using morvi::testsupport::ToolRun;

// Each argument list is wrong in its own way: no folder, zero jobs, an option without its value, a
// world past the last index 5, a second folder and an unknown option.
TEST(LevelgenRun, BadCommandLinesAreExitCodeTwo) {
    TemporaryFolder folder;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"out", "--jobs", "0"}, {"out", "--seed"}, {"out", "--world", "6"},
          {"out", "more"}, {"out", "--colour", "red"}}) {
        const ToolRun run = runTool(MORVI_LEVELGEN, args, folder.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.starts_with("usage: levelgen ")) << run.err;
        // Arguments are refused before output begins, so not even an empty folder may be left. The
        // first case names no folder and meets this trivially.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
    }
}

// One world alone: its level files, the same as shipped, and no category files.
TEST(LevelgenRun, OneWorldComesOutAsShipped) {
    TemporaryFolder folder;
    const std::filesystem::path out = folder.path() / "levels";
    const ToolRun run = runTool(MORVI_LEVELGEN, {out.string(), "--world", "0", "--jobs", "2"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 31 line ends fit one line for each of the 30 levels and the summary checked next.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 31);
    EXPECT_NE(run.out.find("levels 30, failures 0"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(out / "categoryMain.xml"));
    for (int index = 0; index < 30; ++index) {
        const std::string name = "classic/world_0/level_" + std::to_string(index) + ".xml";
        // Comparing level by level lets a failure name the file that differs, and the loop goes on
        // to the rest.
        EXPECT_EQ(readText(out / name), readText(std::filesystem::path(MORVI_LEVELS_DIR) / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(out / "classic" / "world_1"));
}

}  // namespace
