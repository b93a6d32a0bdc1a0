// Random input for the game binary, headless, over several seeds: taps
// anywhere, drags, the back key and typed text. No crash and no error
// escaping a frame (the run ends with 0), no soft lock (at every checkpoint
// a few back presses reach the main menu), the stores parse afterwards, the
// coin balance is never negative, and level and world statuses agree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/EventLines.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using testsupport::TemporaryFolder;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSeed = 26000;
constexpr int kCheckpointFrames = 2500;
constexpr int kBackPresses = 6;

// The quit dialog's YES button at 1280 x 720, also while the dialog scales
// in: a tap there ends the run.
bool onQuitYes(int x, int y) { return x >= 360 && x <= 660 && y >= 320 && y <= 500; }

struct Soak {
    std::string script;
    std::vector<int> checkpoints;  // the frame at which each round of back presses starts
};

Soak randomScript(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    std::ostringstream s;
    Soak soak;
    // Through the start-up first.
    s << "wait 160\n";
    int frame = 160;
    int nextCheckpoint = kCheckpointFrames;
    while (frame < kFramesPerSeed - 200) {
        if (frame >= nextCheckpoint) {
            soak.checkpoints.push_back(frame);
            for (int i = 0; i < kBackPresses; ++i) s << "key back\nwait 8\n";
            frame += kBackPresses * 8;
            nextCheckpoint += kCheckpointFrames;
            continue;
        }
        const int what = pick(0, 99);
        int x = pick(0, kWidth - 1), y = pick(0, kHeight - 1);
        while (onQuitYes(x, y)) x = pick(0, kWidth - 1), y = pick(0, kHeight - 1);
        if (what < 60) {
            s << "tap " << x << " " << y << "\n";
            frame += 1;
        } else if (what < 80) {
            s << "press " << x << " " << y << "\n";
            for (int i = pick(1, 6); i > 0; --i) {
                x = std::clamp(x + pick(-120, 120), 0, kWidth - 1);
                y = std::clamp(y + pick(-60, 60), 0, kHeight - 1);
                s << "wait 1\nmove " << x << " " << y << "\n";
                frame += 1;
            }
            if (onQuitYes(x, y)) x = 0;
            s << "release " << x << " " << y << "\n";
        } else if (what < 88) {
            s << "key back\n";
        } else if (what < 92) {
            s << "type hello " << pick(0, 999) << "\n";
        } else {
            s << "tap-cell " << pick(0, 5) << " " << pick(0, 5) << "\n";
        }
        const int rest = pick(1, 40);
        s << "wait " << rest << "\n";
        frame += rest;
    }
    soak.script = s.str();
    return soak;
}

struct Event {
    long frame = 0;
    std::string event, id, cls;
    bool open = false;
    long balance = 0;
};

std::vector<Event> readEvents(const std::filesystem::path& file) {
    std::vector<Event> events;
    const testsupport::EventLines played(file);
    for (const auto& line : played.all()) {
        auto field = [&](const std::string& name) { return testsupport::EventLines::field(line, name); };
        Event e;
        e.frame = line.value("frame", 0L);
        e.event = field("event");
        e.id = field("id");
        e.cls = field("class");
        e.open = line.value("open", false);
        if (e.event == "coins") e.balance = line.value("balance", 0L);
        events.push_back(e);
    }
    return events;
}

class SoakTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(SoakTest, RandomInputNeverBreaksTheGame) {
    TemporaryFolder folder("morvi-soak");
    const Soak soak = randomScript(GetParam());
    const auto script = folder.path() / "soak.txt";
    std::ofstream(script) << soak.script;
    const auto data = folder.path() / "data";
    const auto eventsFile = folder.path() / "events.jsonl";
    const auto run = testsupport::runTool(
        MORVI_BINARY,
        {"--headless", "--frames", std::to_string(kFramesPerSeed), "--size",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir", data.string(), "--script",
         script.string(), "--events", eventsFile.string()},
        folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    EXPECT_EQ(run.err.find("uncaught"), std::string::npos) << run.err.substr(0, 2000);
    const std::vector<Event> events = readEvents(eventsFile);
    ASSERT_FALSE(events.empty());
    // The run went the whole way: nothing quit it early.
    EXPECT_EQ(events.back().frame, kFramesPerSeed);

    for (const Event& e : events)
        if (e.event == "coins") {
            EXPECT_GE(e.balance, 0) << "frame " << e.frame;
        }

    // Within every round of back presses the main menu is reached: its
    // screen shows, or the quit dialog (which only the main menu opens) does.
    for (int start : soak.checkpoints) {
        const int end = start + kBackPresses * 8 + 4;
        bool reached = false;
        for (const Event& e : events) {
            if (e.frame < start || e.frame > end) continue;
            reached = reached || (e.event == "screen" && e.id == "SCREEN_MAIN_MENU") ||
                      (e.event == "dialog" && e.cls == "PopUpCloseApplication" && e.open);
        }
        EXPECT_TRUE(reached) << "soft lock in the round from frame " << start;
    }

    // The stores parse, and a won level is never locked, nor is its world.
    for (const char* name : {"leaderboard_v1.0", "levelsProgress_v1.0", "global_v1.0", "timeIncremet_v1.0",
                             "language_v1.0", "offer_v1.0", "news_v1.0", "levelIndex_v1.0"}) {
        EXPECT_TRUE(std::filesystem::exists(data / (std::string(name) + ".json"))) << name;
        EXPECT_FALSE(std::filesystem::exists(data / (std::string(name) + ".json.corrupt"))) << name;
    }
    platform::LocalStore progress("levelsProgress_v1.0", data);
    platform::LocalStore global("global_v1.0", data);
    const playerProfile::DictonaryDatabase levels(progress.field("storage"));
    const playerProfile::DictonaryDatabase worlds(global.field("storage"));
    for (int w = 0; w < 6; ++w) {
        const std::string world = "classic/world_" + std::to_string(w);
        bool anyWon = false;
        for (int l = 0; l < 90; ++l) {
            const std::string id = world + "/level_" + std::to_string(l);
            const platform::Value rank = levels._getAtributteValue(id, "achievements");
            const platform::Value state = levels._getAtributteValue(id, "state");
            if (!rank.isText()) continue;
            if (rank.asText() != "none") {
                EXPECT_EQ(state.asText(), "COMPLETED") << id;
                anyWon = true;
            }
        }
        if (anyWon) {
            EXPECT_NE(worlds._getAtributteValue(world, "state").asText(), "LOCKED") << world;
        }
    }
    const std::string gold = worlds._getAtributteValue("globalGold", "globalGold").asText();
    EXPECT_GE(std::stol(gold.empty() ? "0" : gold), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace morvi::controller
