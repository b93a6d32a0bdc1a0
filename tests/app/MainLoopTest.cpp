// The running game: the minute counter, the autosave, the banner check,
// pause and resume with their pairing, and the two exits.

#include <gtest/gtest.h>

#include <filesystem>

#include "AppProbe.h"
#include "foundation/Constants.h"
#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "soundEngine/playlist/Playlist.h"
#include "support/ToolRun.h"

namespace morvi::app::test {
namespace {

using testsupport::TemporaryFolder;

// Key of the minute count among the profile's action times.
constexpr const char* kMinutes = "globalApplicationTimeCounter";

// Opens a store of its own on the folder, so the result is what has reached the device and not
// what the running app holds in memory. The amount is kept as text, which is why the tests compare
// with strings such as "4321".
std::string storedCoins(const std::filesystem::path& folder) {
    platform::LocalStore global("global_v1.0", folder);
    const playerProfile::DictonaryDatabase section(global.field("storage"));
    return section._getAtributteValue("globalGold", "globalGold").asText();
}

// Each test begins after a complete start-up, with m_updating at 1. That counter drops by one for
// a pause and rises by one for a resume, and the main update runs only while it is above 0. The
// tests drive the clock frame by frame, at 25 ms a frame when the rate is 40.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = &run.make(stores.path());
        ASSERT_TRUE(run.startUp());
    }
    // Steps until the main update has run n more times.
    void mainUpdates(int n) {
        // The step limit grows with n and leaves 100 spare for the wait after a resume, so a
        // stalled loop fails the test instead of hanging it.
        const int target = app->mainUpdates + n;
        ASSERT_TRUE(run.stepUntil([&] { return app->mainUpdates >= target; }, n * 4 + 100));
    }
    // Steps one frame itself, so each call also moves the clock and may advance the counters under
    // test.
    bool mainUpdateRuns() {
        const int before = app->mainUpdates;
        run.runtime.step();
        return app->mainUpdates > before;
    }

    // Members are destroyed in reverse order: the run goes first, while the store folder and the
    // assets it uses still exist.
    BuiltAssets assets;
    TemporaryFolder stores{"morvi-app-loop"};
    AppRun run;
    // Points at the probe that run.make() returned in SetUp.
    AppProbe* app = nullptr;
};

TEST_F(MainLoopTest, MinuteCounterCountsWholeMinutesOfTheClockPausesIncluded) {
    auto& profile = *app->m_playerProfile;
    ASSERT_LT(run.runtime.getTimer(), 60000);
    ASSERT_TRUE(run.stepUntil([&] { return run.runtime.getTimer() >= 60000; }));
    EXPECT_EQ(profile._getPlayerActionTimes(kMinutes), 0);  // not yet past 60,000
    mainUpdates(1);
    EXPECT_EQ(profile._getPlayerActionTimes(kMinutes), 1);
    // 1200 updates at 25 ms are 30 seconds, which brings the clock to about 1.5 minutes, still one
    // whole minute.
    mainUpdates(40 * 30);
    EXPECT_EQ(profile._getPlayerActionTimes(kMinutes), 1);

    // Thirty minutes pass while the game is in the background.
    run.runtime.simulateDeactivate();
    run.runtime.step();
    run.runtime.advanceTime(30 * 60000);
    run.runtime.simulateActivate();
    mainUpdates(1);
    // About 1.5 minutes played and 30 in the background make 31.5, so a single update has to add
    // all 30 missed minutes at once.
    EXPECT_EQ(profile._getPlayerActionTimes(kMinutes), 31);
}

TEST_F(MainLoopTest, AutosaveWritesTheStoresEvery2400MainUpdatesAndNotWhilePaused) {
    auto& profile = *app->m_playerProfile;
    const std::string before = storedCoins(stores.path());
    profile._setPlayerSoftCurrency(4321);
    // Handed to the stores at once, on the device only at the next save.
    EXPECT_EQ(profile._getPlayerSoftCurrency(), 4321);
    EXPECT_EQ(storedCoins(stores.path()), before);

    run.runtime.simulateDeactivate();
    run.runtime.step();
    // A pause has saved by the end of its frame, so no wait for the writer is needed here, unlike
    // after the autosave below.
    EXPECT_EQ(storedCoins(stores.path()), "4321");  // the pause saved
    profile._setPlayerSoftCurrency(555);
    const std::int32_t left = app->m_autoSaveTime;
    run.runtime.step(100);
    EXPECT_EQ(app->m_autoSaveTime, left);  // paused frames do not count
    run.runtime.simulateActivate();
    // The counter runs down by one per main update. At 1 the save is still due, and the next
    // update writes the stores and sets the counter back to its full value.
    ASSERT_TRUE(run.stepUntil([&] { return app->m_autoSaveTime == 1; }, 3000));
    EXPECT_EQ(storedCoins(stores.path()), "4321");
    mainUpdates(1);
    // Written on the store writer's thread: done once the writer is.
    app->m_localStorage->_finishWrites();
    EXPECT_EQ(storedCoins(stores.path()), "555");
    EXPECT_EQ(app->m_autoSaveTime, foundation::Constants::_AUTO_SAVE_TIME);
}

TEST_F(MainLoopTest, PauseAndResumeAct) {
    run.runtime.simulateDeactivate();
    run.runtime.step();
    EXPECT_EQ(app->m_updating, 0);
    EXPECT_EQ(run.runtime.stage().frameRate(), 1u);
    EXPECT_EQ(app->m_renderQuality, "medium");
    EXPECT_EQ(app->m_garbageCollections, 2);
    EXPECT_FALSE(mainUpdateRuns());

    run.runtime.simulateActivate();
    run.runtime.step();
    // The first half of a resume acts at once and restores the frame rate and render quality,
    // while the main update stays off.
    EXPECT_EQ(run.runtime.stage().frameRate(), 40u);
    EXPECT_EQ(app->m_renderQuality, "low");
    // The second half comes 500 ms later.
    const std::int64_t resumedAt = run.runtime.getTimer();
    ASSERT_TRUE(run.stepUntil([&] { return mainUpdateRuns(); }, 100));
    EXPECT_GE(run.runtime.getTimer() - resumedAt, 500);
    // The predicate steps a frame and so does stepUntil, so the clock can move two frames, 50 ms,
    // between checks.
    EXPECT_LE(run.runtime.getTimer() - resumedAt, 550);
}

TEST_F(MainLoopTest, APauseStopsTheMusicAndTheResumeRestartsItHalfASecondLater) {
    // The same playlist object is watched throughout, so the resume must restart this one and not
    // put another in its place.
    const soundEngine::Playlist* music = app->m_soundModel->_getMusicEngine()._getCurrentPlaylist();
    ASSERT_TRUE(music);
    ASSERT_FALSE(music->_isPaused);
    run.runtime.simulateDeactivate();
    run.runtime.step();
    EXPECT_TRUE(music->_isPaused);
    run.runtime.simulateActivate();
    const std::int64_t resumedAt = run.runtime.getTimer();
    ASSERT_TRUE(run.stepUntil([&] { return !music->_isPaused; }, 100));
    EXPECT_GE(run.runtime.getTimer() - resumedAt, 500);
    // A second pause inside the next resume's wait keeps it stopped.
    run.runtime.simulateDeactivate();
    run.runtime.step();
    run.runtime.simulateActivate();
    run.runtime.step(10);
    run.runtime.simulateDeactivate();
    // Runs well past the moment the first resume's wait would have ended, so a restart left
    // pending would show.
    run.runtime.step(40);
    EXPECT_TRUE(music->_isPaused);
}

TEST_F(MainLoopTest, NestedPausesNeedAsManyResumesInEitherOrder) {
    for (bool advertEndsFirst : {true, false}) {
        SCOPED_TRACE(advertEndsFirst);
        app->o_deactivate();  // an advert takes the screen
        run.runtime.simulateDeactivate();
        run.runtime.step();
        // Both pauses count, whichever way they arrive: 1 to 0 for the advert, then 0 to -1 for
        // the deactivation.
        EXPECT_EQ(app->m_updating, -1);
        // The app is shared by both passes and the total carries over, so only its evenness is
        // checked.
        EXPECT_EQ(app->m_garbageCollections % 2, 0);
        if (advertEndsFirst) app->o_activated();
        else run.runtime.simulateActivate();
        run.runtime.step(40);
        EXPECT_EQ(app->m_updating, 0);
        EXPECT_FALSE(mainUpdateRuns());
        EXPECT_EQ(run.runtime.stage().frameRate(), 1u);
        if (advertEndsFirst) run.runtime.simulateActivate();
        else app->o_activated();
        run.runtime.step(40);
        // Back at 1, which is also the state the second pass starts from.
        EXPECT_EQ(app->m_updating, 1);
        EXPECT_TRUE(mainUpdateRuns());
    }
}

TEST_F(MainLoopTest, AResumeWithoutAPauseOnlyRaisesTheCounter) {
    app->o_activated();
    EXPECT_EQ(app->m_updating, 2);
    app->o_deactivate();
    EXPECT_EQ(app->m_updating, 1);
    // Going from 2 to 1 does not pause, since the counter stays above 0.
    EXPECT_EQ(run.runtime.stage().frameRate(), 40u);
    EXPECT_TRUE(mainUpdateRuns());
}

TEST_F(MainLoopTest, APauseWithinTheSecondHalfOfAResumeCancelsIt) {
    run.runtime.simulateDeactivate();
    run.runtime.step();
    run.runtime.simulateActivate();
    run.runtime.step(10);  // 250 ms into the 500
    run.runtime.simulateDeactivate();
    run.runtime.step(5);
    EXPECT_EQ(app->m_updating, 0);
    EXPECT_FALSE(mainUpdateRuns());
    EXPECT_EQ(run.runtime.stage().frameRate(), 1u);
    // The next resume completes as usual.
    run.runtime.simulateActivate();
    ASSERT_TRUE(run.stepUntil([&] { return mainUpdateRuns(); }, 100));
    EXPECT_EQ(app->m_updating, 1);
    // Exactly one main update per frame: the cancelled half added none.
    EXPECT_TRUE(mainUpdateRuns());
    const int before = app->mainUpdates;
    run.runtime.step(10);
    // A main update registered twice would give 20 here.
    EXPECT_EQ(app->mainUpdates, before + 10);
}

TEST_F(MainLoopTest, QuittingSavesAndExitsASecondLater) {
    app->m_playerProfile->_setPlayerSoftCurrency(777);
    app->o_closeAplication();
    // The save is finished when the call returns, before another frame runs.
    EXPECT_EQ(storedCoins(stores.path()), "777");
    const std::int64_t at = run.runtime.getTimer();
    run.runtime.run(200, false);
    EXPECT_TRUE(run.runtime.exitRequested());
    EXPECT_EQ(run.runtime.exitCode(), 0);
    EXPECT_GE(run.runtime.getTimer() - at, 1000);
    EXPECT_LT(run.runtime.getTimer() - at, 1050);
}

TEST_F(MainLoopTest, AnUncaughtErrorSavesAndExitsWithOneAfterASecondAndAHalf) {
    app->m_playerProfile->_setPlayerSoftCurrency(888);
    app->throwOnNextUpdate = true;
    testing::internal::CaptureStderr();
    // The error does not leave step(): it is caught within the frame, reported on stderr and
    // followed by a save, while the exit waits.
    run.runtime.step();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("a fault in a frame"), std::string::npos);
    EXPECT_EQ(storedCoins(stores.path()), "888");
    EXPECT_FALSE(run.runtime.exitRequested());
    const std::int64_t at = run.runtime.getTimer();
    run.runtime.run(200, false);
    EXPECT_TRUE(run.runtime.exitRequested());
    EXPECT_EQ(run.runtime.exitCode(), 1);
    EXPECT_GE(run.runtime.getTimer() - at, 1500);
    EXPECT_LT(run.runtime.getTimer() - at, 1550);
}

TEST_F(MainLoopTest, TheBackKeyIsSwallowedWhileNothingHandlesIt) {
    run.runtime.keyDown(platform::StageEvent::BACK_KEY);
    run.runtime.step(5);
    EXPECT_FALSE(run.runtime.exitRequested());
    EXPECT_TRUE(mainUpdateRuns());
}

// The highest level played decides: its number within its world, from 0.
struct BannerCase {
    const char* maxLevel;
    // Banner requests expected after 1201 main updates.
    int requests;
};

// Found by GoogleTest through the argument's namespace, so a failure shows the level path instead
// of raw bytes.
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.maxLevel; }

class BannerCheckTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerCheckTest, TheBannerIsAskedForOnTheFirstMainUpdateAndEvery600FromLevelFive) {
    BuiltAssets assets;
    TemporaryFolder stores("morvi-app-banner");
    AppRun run;
    AppProbe& app = run.make(stores.path());
    // The level has to be in the profile before the first main update, which makes the first
    // check. Step 8 comes after the profile is built and before step 9 switches updates on.
    app.atStep8 = [](AppProbe& a) { a.m_playerProfile->_setPlayerMaxLevelPlayed(GetParam().maxLevel); };
    ASSERT_TRUE(run.startUp());
    // Checks fall on updates 1, 601 and 1201, hence 3 requests for a high enough level. The extra
    // frame below must not add a fourth.
    ASSERT_TRUE(run.stepUntil([&] { return app.mainUpdates >= 1201; }));
    EXPECT_EQ(app.bannerRequests, GetParam().requests);
    run.runtime.step();
    EXPECT_EQ(app.bannerRequests, GetParam().requests);
}

// Level 0 of world 2 gives none although its world is later, because the world number plays no
// part. Levels 4 and 5 stand on either side of the limit.
INSTANTIATE_TEST_SUITE_P(HighestLevels, BannerCheckTest,
                         ::testing::Values(BannerCase{"classic/world_2/level_0", 0},
                                           BannerCase{"classic/world_0/level_4", 0},
                                           BannerCase{"classic/world_0/level_6", 3},
                                           BannerCase{"classic/world_2/level_5", 3}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // classic/world_2/level_0 becomes classic_world_2_level_0.
                             std::string name = info.param.maxLevel;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace morvi::app::test
