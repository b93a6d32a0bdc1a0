// The game binary ended by SIGINT, SIGTERM or SIGHUP saves and quits as it
// does when its window closes.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

TEST(ExitSignalTest, EachEndsARunWithItsStoresWritten) {
    struct Run {
        int signal;
        const char* name;
        std::unique_ptr<TemporaryFolder> folder;
        pid_t pid = -1;
    };
    std::vector<Run> runs;
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        Run run{signal, name, std::make_unique<TemporaryFolder>("morvi-signal"), -1};
        const auto& dir = run.folder->path();
        // No --frames: it runs at real pace until something ends it.
        run.pid = testsupport::startTool(MORVI_BINARY,
                                         {"--headless", "--data-dir", (dir / "data").string(), "--events",
                                          (dir / "events.txt").string()},
                                         dir);
        runs.push_back(std::move(run));
    }
    // Each is sent its signal once its main menu shows.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (Run& run : runs) {
        const auto events = run.folder->path() / "events.txt";
        while (testsupport::readText(events).find("\"event\":\"screen\"") == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(run.pid, run.signal);
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.name);
        const auto& dir = run.folder->path();
        const testsupport::ToolRun done = testsupport::finishTool(run.pid, dir);
        EXPECT_EQ(done.exitCode, 0) << done.err;
        EXPECT_NE(done.err.find(std::string("morvi [runtime] ") + run.name + ": saving and quitting"), std::string::npos)
            << done.err;
        const testsupport::EventLines events(dir / "events.txt");
        EXPECT_TRUE(events.has({{"event", "flush"}})) << events.text();
        // The start is counted after the first run's own flush: only the exit save writes it.
        platform::LocalStore global("global_v1.0", dir / "data");
        const playerProfile::DictonaryDatabase section(global.field("storage"));
        EXPECT_EQ(section._getAtributteValue("globalApplicationStarts", "globalApplicationStarts"), platform::Value("1"));
    }
}

}  // namespace
}  // namespace morvi::controller
