// morvi-sim, run as a person runs it: a level file and taps in, the outcome
// as JSON out; a bad level file gives one line and exit code 1, a bad
// command line exit code 2.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ToolRun.h"

using morvi::testsupport::TemporaryFolder;

namespace {

namespace fs = std::filesystem;


using SimRun = morvi::testsupport::ToolRun;
using morvi::testsupport::readText;

SimRun morviSim(const std::vector<std::string>& args, const fs::path& folder) {
    return morvi::testsupport::runTool(MORVI_SIM, args, folder);
}

// Two lone fish off each other's lines; the best listed way is two single combos.
constexpr const char* kLevel = R"(<level gridX="6" gridY="6" lifes="2" score="1,1">
  <settings id="0" gridX="0" gridY="0" lifes="1"/>
  <settings id="0" gridX="3" gridY="3" lifes="1"/>
</level>)";

class MorviSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_level = m_folder.path() / "level.xml";
        std::ofstream(m_level) << kLevel;
    }
    TemporaryFolder m_folder;
    fs::path m_level;
};

TEST_F(MorviSimTest, PlaysTheTapsAndPrintsTheOutcome) {
    for (const std::vector<std::string>& taps :
         {std::vector<std::string>{"--tap", "0,0", "--tap", "3,3"}, std::vector<std::string>{"--taps", "0,0 3,3"}}) {
        std::vector<std::string> args = {m_level.string()};
        args.insert(args.end(), taps.begin(), taps.end());
        const SimRun run = morviSim(args, m_folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json outcome = nlohmann::json::parse(run.out);
        EXPECT_EQ(outcome["result"], "won");
        EXPECT_EQ(outcome["rank"], "ach4");
        EXPECT_EQ(outcome["score"], 16);
        EXPECT_EQ(outcome["combos"], nlohmann::json::array({1, 1}));
        EXPECT_EQ(outcome["tapsLeft"], 0);
        // The corner fish's shots need six steps (frame 27); the second tap
        // comes after the first move's check (frame 37), its shots need four
        // (21 frames from the frame before the tap).
        EXPECT_EQ(outcome["moveEnds"], nlohmann::json::array({27, 58}));
        EXPECT_EQ(outcome["resultFrame"], 68);
    }
}

TEST_F(MorviSimTest, ShotSpeedAndDrops) {
    // At 16 frames a cell the corner fish's first step comes later, and so the whole move.
    const SimRun slow = morviSim({m_level.string(), "--tap", "0,0", "--shot-speed", "16"}, m_folder.path());
    ASSERT_EQ(slow.exitCode, 0) << slow.err;
    const SimRun normal = morviSim({m_level.string(), "--tap", "0,0"}, m_folder.path());
    ASSERT_EQ(normal.exitCode, 0) << normal.err;
    EXPECT_GT(nlohmann::json::parse(slow.out)["moveEnds"][0], nlohmann::json::parse(normal.out)["moveEnds"][0]);

    const SimRun dropped = morviSim({m_level.string(), "--drop", "16@3,3", "--seed", "7"}, m_folder.path());
    ASSERT_EQ(dropped.exitCode, 0) << dropped.err;
    const nlohmann::json outcome = nlohmann::json::parse(dropped.out);
    EXPECT_EQ(outcome["actions"][0]["drop"], 16);
    EXPECT_EQ(outcome["openCombo"], 1);  // the swallowed fish, held open by the big fish
    EXPECT_EQ(outcome["result"], "unfinished");
}

TEST_F(MorviSimTest, ABadLevelFileIsExitCodeOne) {
    const fs::path broken = m_folder.path() / "broken.xml";
    std::ofstream(broken) << R"(<level gridX="6" gridY="6"><settings id="0" gridX="9" gridY="0"/></level>)";
    // No pieces: nothing could ever end it.
    const fs::path empty = m_folder.path() / "empty.xml";
    std::ofstream(empty) << R"(<level gridX="6" gridY="6" lifes="3"/>)";
    // A FIFO nobody writes to would block the read for good.
    const fs::path fifo = m_folder.path() / "fifo.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {broken, empty, fifo, m_folder.path() / "missing.xml"}) {
        const SimRun run = morviSim({file.string(), "--tap", "0,0"}, m_folder.path());
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
        EXPECT_NE(run.err.find(file.filename().string()), std::string::npos) << run.err;
    }
}

TEST_F(MorviSimTest, ABadCommandLineIsExitCodeTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {m_level.string(), "--tap"},
        {m_level.string(), "--tap", "0;0"},
        {m_level.string(), "--tap", "15@0,0"},
        {m_level.string(), "--drop", "0,0"},
        {m_level.string(), "--drop", "17@0,0"},
        {m_level.string(), "--tap", "6,0"},
        {m_level.string(), "--tap", "0,0@0"},
        {m_level.string(), "--shot-speed", "0"},
        {m_level.string(), "--seed", "-1"},
        {m_level.string(), "--bogus"},
        {m_level.string(), m_level.string()},
    };
    for (const auto& args : bad) {
        const SimRun run = morviSim(args, m_folder.path());
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_TRUE(run.out.empty()) << line;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << line << ": " << run.err;
    }
}

}  // namespace
