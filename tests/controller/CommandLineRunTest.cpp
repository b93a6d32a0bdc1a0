// Bad command lines on the game binary: each gets one line of explanation
// and exit code 2 before anything starts (no store is written).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

// Runs the binary once for each row and judges it from outside: by its exit code, its error output
// and what it left in the data folder.
TEST(CommandLineRunTest, EachBadCommandLineGetsOneLineAndExitTwoBeforeStartUp) {
    TemporaryFolder folder("morvi-command-line");
    const auto dir = folder.path();
    const std::string data = (dir / "data").string();
    const std::string fifo = (dir / "script.fifo").string();
    // Nothing ever writes to this pipe, so a plain open for reading would wait without end. The
    // row that uses it expects a refusal by file type instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The unnamed stream closes at the end of the statement, so the file is complete before a run
    // names it as its data folder.
    std::ofstream(dir / "a-file") << "x";
    // said is a part of the message, not the whole line: "(message, quit" stops inside the list of
    // dialogs, so the names after it may change freely.
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--screenshot", "--headless"}, "--screenshot needs a value"},
        {{"--headless", "--frames", "5", "--frames", "6"}, "--frames is given twice"},
        {{"--headless", "--demo-scene", "--demo-gui"}, "one developer view at a time"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs a window"},
        {{"--headless", "--skin", "NOPE"}, "--skin is the skin of --demo-level or --demo-effects"},
        {{"--headless", "--frames", "10", "--demo-level", "classic/world_0/level_999"},
         "there is no level 'classic/world_0/level_999' in the level database"},
        {{"--headless", "--frames", "10", "--demo-level", "classic/world_0/level_3", "--skin", "PURPLE"},
         "there is no skin 'PURPLE'"},
        {{"--headless", "--frames", "10", "--demo-effects", "--skin", "PURPLE"}, "there is no skin 'PURPLE'"},
        {{"--headless", "--frames", "10", "--demo-dialog", "nope"}, "--demo-dialog: no dialog 'nope' (message, quit"},
        {{"--headless", "--frames", "10", "--demo-dialog", "quit:de"}, "--demo-dialog: no language 'de'"},
        {{"--headless", "--script", fifo}, "cannot read the script '" + fifo + "': not a regular file"},
        {{"--headless", "--script", (dir / "missing.txt").string()}, "not found"},
        {{"--headless", "--data-dir", (dir / "a-file").string()}, "cannot use '" + (dir / "a-file").string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // Rows without a data folder get the temporary one, which is the folder searched for
        // stores below. It goes at the end, so that --screenshot still has --headless right behind
        // it where its value should be. The row testing --data-dir keeps its own.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back(data);
        }
        const testsupport::ToolRun run = testsupport::runTool(MORVI_BINARY, args, dir);
        SCOPED_TRACE(c.said);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        // Exactly one line break: a usage text or a second message after the first would fail
        // here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Searching backwards from position 0 can match only at the very start, so the prefix has
        // to open the output.
        EXPECT_EQ(run.err.rfind("morvi: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // Only regular files directly in the folder count as a store; an empty folder passes.
        bool stored = false;
        // A refused run may never have made the folder, and directory_iterator throws on a missing
        // one.
        if (std::filesystem::exists(data))
            for (const auto& entry : std::filesystem::directory_iterator(data)) stored = stored || entry.is_regular_file();
        EXPECT_FALSE(stored) << "a store was written";
    }
}

}  // namespace
}  // namespace morvi::controller
