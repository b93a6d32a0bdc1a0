/*
 * Drives the full-screen video player frame by frame on a headless runtime, with a fake video
 * plane that records the streams, viewport and volume it was given. The player tests take a player
 * from a Fixture, call _playVideo and _dispose around counted steps, and compare the signal counts
 * with the plane's record. Timing is in frames of 25 ms: one for the availability report, ten of
 * start delay and one more until the start signal, so a player asked at once has started after 12.
 * The last test drives the plane directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"
#include "platform/video/FakeStageVideo.h"
#include "videoPlayer/VideoPlayerFullScreen.h"

using namespace morvi;
using morvi::platform::FakeStageVideo;
using morvi::platform::IntRect;
using morvi::videoPlayer::VideoPlayerFullScreen;

namespace {

// Numbers rather than flags, so that a completion sent twice shows up as 2.
struct Counts {
    int started = 0;
    int completed = 0;
};

// The runtime is declared before the plane because the plane is built from it; destruction runs in
// reverse, so the plane goes first. The stage is handed a pointer to the plane, so a Fixture must
// stay where it was built.
struct Fixture {
    explicit Fixture(FakeStageVideo::Options options = {}) : plane(runtime, options) {
        runtime.stage().video(&plane);
    }
    // The listeners keep a reference to `counts`, so it must outlive the player's last signal. The
    // size and path given here are what the tests expect back in the plane's record.
    std::unique_ptr<VideoPlayerFullScreen> player(Counts& counts) {
        auto p = std::make_unique<VideoPlayerFullScreen>(&runtime.stage(), 1280, 800, "asset/output/introMorvi.mp4");
        p->_signalVideoStart.add([&counts] { ++counts.started; });
        p->_signalVideoCompleted.add([&counts] { ++counts.completed; });
        return p;
    }
    platform::HeadlessRuntime runtime;
    FakeStageVideo plane;
};

bool sameRect(const IntRect& a, const IntRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

TEST(VideoPlayerFullScreen, LetterboxesToSixteenByNineAcrossTheWidth) {
    struct Case {
        std::int32_t w, h;
        IntRect expected;
    };
    // The width is kept and the height is width * 9 / 16, centred: 1280 gives 720, and (800 - 720)
    // / 2 = 40. 2960 x 1440 is wider than 16:9, so the height 1665 overshoots the screen and y
    // turns negative; -225 / 2 drops its half towards zero, giving -112.
    const std::vector<Case> cases = {
        {1280, 800, {0, 40, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {2960, 1440, {0, -112, 2960, 1665}},
        {1024, 768, {0, 96, 1024, 576}},
    };
    for (const Case& c : cases) {
        const IntRect got = VideoPlayerFullScreen::_viewport(c.w, c.h);
        EXPECT_TRUE(sameRect(got, c.expected)) << c.w << "x" << c.h << " gave " << got.x << "," << got.y << ","
                                               << got.width << "," << got.height;
    }
}

// Either order of the availability report and _playVideo starts the stream
// 250 ms (ten frames at 40 fps) after the second of them.
TEST(VideoPlayerFullScreen, PlaysTwoHundredFiftyMillisecondsAfterBothArrivedInEitherOrder) {
    for (bool playFirst : {true, false}) {
        Fixture f;
        Counts counts;
        auto player = f.player(counts);
        if (playFirst) player->_playVideo(1);
        f.runtime.step();  // the availability report
        // With the report first, three idle frames pass before the request. A delay counted from
        // the report would run out within the nine frames below and fail the check that nothing
        // has played.
        if (!playFirst) {
            f.runtime.step(3);
            player->_playVideo(1);
        }
        // Attaching and setting the viewport do not wait for the delay; only playing does.
        EXPECT_EQ(f.plane.record().streamsAttached, 1) << playFirst;
        EXPECT_TRUE(sameRect(f.plane.record().viewport, IntRect{0, 40, 1280, 720}));
        f.runtime.step(9);
        EXPECT_EQ(f.plane.record().streamsPlayed, 0) << playFirst;
        f.runtime.step();
        EXPECT_EQ(f.plane.record().streamsPlayed, 1) << playFirst;
        EXPECT_EQ(f.plane.record().path, "asset/output/introMorvi.mp4");
        EXPECT_EQ(counts.started, 0);
        f.runtime.step();
        EXPECT_EQ(counts.started, 1);
        EXPECT_EQ(counts.completed, 0);
    }
}

TEST(VideoPlayerFullScreen, WithoutAPlaneCompletesAtOnceWithoutStartOrStream) {
    // Covers a plane that reports video as unavailable and a stage with no plane at all; both must
    // end the same way.
    for (bool havePlane : {true, false}) {
        Fixture f(FakeStageVideo::Options{false, 1000});
        if (!havePlane) f.runtime.stage().video(nullptr);
        Counts counts;
        auto player = f.player(counts);
        // Lets the report arrive. It must not complete the player by itself, since the video has
        // not been asked for yet.
        f.runtime.step();
        EXPECT_EQ(counts.completed, 0);
        player->_playVideo(1);
        // No step lies between the request and this check, so completion has to come from inside
        // _playVideo.
        EXPECT_EQ(counts.completed, 1);
        EXPECT_EQ(counts.started, 0);
        EXPECT_EQ(f.plane.record().streamsAttached, 0);
        f.runtime.step(20);
        EXPECT_EQ(counts.completed, 1);
        EXPECT_TRUE(player->_isDisposed());
    }
}

TEST(VideoPlayerFullScreen, EndOfTheFileCompletesOnceAndHandsTheStageBack) {
    Fixture f(FakeStageVideo::Options{true, 500});
    Counts counts;
    auto player = f.player(counts);
    player->_playVideo(0);
    f.runtime.step(12);
    ASSERT_EQ(counts.started, 1);
    // The 0 passed to _playVideo reaches the plane as the volume.
    EXPECT_EQ(f.plane.record().volume, 0);
    EXPECT_TRUE(f.plane.record().playing);
    EXPECT_TRUE(f.runtime.stage().inputMuted());
    // The 500 ms file lasts 20 frames: 19 after the start signal must not complete it, two more
    // must.
    f.runtime.step(19);
    EXPECT_EQ(counts.completed, 0);
    f.runtime.step(2);
    EXPECT_EQ(counts.completed, 1);
    EXPECT_FALSE(f.plane.record().playing);
    EXPECT_FALSE(f.runtime.stage().inputMuted());
    EXPECT_TRUE(sameRect(f.plane.record().viewport, IntRect{}));
    player->_dispose();
    f.runtime.step(40);
    EXPECT_EQ(counts.completed, 1);
}

TEST(VideoPlayerFullScreen, DisposeInEveryStateCompletesOnceFromWithinTheCall) {
    // Frames run before _dispose: 0 waiting, 5 in the start delay, 15 playing.
    for (int frames : {0, 5, 15}) {
        Fixture f;
        Counts counts;
        auto player = f.player(counts);
        player->_playVideo(1);
        f.runtime.step(frames);
        player->_dispose();
        EXPECT_EQ(counts.completed, 1) << frames;
        EXPECT_FALSE(f.plane.record().playing);
        EXPECT_FALSE(f.runtime.stage().inputMuted());
        player->_dispose();
        // 2000 frames are 50 seconds, ample for a start delay left running to fire. Only the
        // 15-frame case got past frame 11, where the stream plays, and frame 12, where the start
        // is signalled.
        f.runtime.step(2000);
        EXPECT_EQ(counts.completed, 1) << frames;
        EXPECT_EQ(counts.started, frames >= 15 ? 1 : 0) << frames;
        EXPECT_EQ(f.plane.record().streamsPlayed, frames >= 15 ? 1 : 0) << frames;
    }
}

TEST(VideoPlayerFullScreen, AListenerMayDropThePlayerWhenItCompletes) {
    Fixture f(FakeStageVideo::Options{true, 100});
    Counts counts;
    auto player = f.player(counts);
    int again = 0;
    // The reset comes last because it destroys the player while its own signal is being sent;
    // after it the lambda must not touch its captures, nor the player its members.
    player->_signalVideoCompleted.add([&] {
        player->_dispose();  // a second call from inside meets a disposed player
        ++again;
        player.reset();
    });
    player->_playVideo(1);
    f.runtime.step(30);
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(player, nullptr);
    EXPECT_FALSE(f.runtime.stage().inputMuted());
}

TEST(FakeStageVideo, MutesEverythingButTheBackKeyWhilePlaying) {
    Fixture f(FakeStageVideo::Options{true, 1000});
    int downs = 0, keys = 0;
    f.runtime.stage().events(platform::StageEvent::MOUSE_DOWN).add([&](const platform::StageEvent&) { ++downs; });
    f.runtime.stage().events(platform::StageEvent::KEY_DOWN).add([&](const platform::StageEvent&) { ++keys; });
    auto stream = f.plane.attachStream(IntRect{0, 0, 10, 10});
    stream->play("x.mp4");
    f.runtime.step();
    ASSERT_TRUE(f.plane.record().playing);
    // The press and key 65 must be swallowed; the back key is the one that brings `keys` to 1.
    f.runtime.pointerDown(5, 5);
    f.runtime.keyDown(65);
    f.runtime.keyDown(platform::StageEvent::BACK_KEY);
    f.runtime.step();
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(keys, 1);
    // Dropping the stream is enough to lift the muting, so the same press now gets through.
    stream.reset();
    f.runtime.pointerDown(5, 5);
    f.runtime.step();
    EXPECT_EQ(downs, 1);
}
