// The player over the FFmpeg plane with the story video the build drew,
// headless: the null renderer, silent channels, the virtual clock.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/FakeAudio.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/video/FfmpegStageVideo.h"
#include "platform/video/VideoDecoder.h"
#include "videoPlayer/VideoPlayerFullScreen.h"

using namespace morvi;
using morvi::platform::VideoDecoder;
using morvi::videoPlayer::VideoPlayerFullScreen;

namespace {

// The path is compiled in through a macro set by the build.
const std::filesystem::path STORY = MORVI_STORY_VIDEO;

// The stage, the renderer, the sound and the video plane wired together as one small game. The
// members are built in the order they are declared and each later one uses the earlier ones, so
// that order must stay: video takes the runtime, the renderer and the audio, and is destroyed
// before them.
struct Plane {
    Plane() : renderer(runtime.stage()), audio(runtime), video(runtime, renderer, &audio) {
        runtime.stage().video(&video);
        renderer.start({});
        // A game picture that must not be drawn while the video plays.
        game.texture(renderer.textures().createTexture("game", platform::Picture(4, 4)));
        // Also gives the renderer something of the game's to draw, so its absence during the video
        // and its return afterwards can both be seen.
        renderer.root().addChild(game);
    }
    // One frame as the game runs it: the frame, then the drawing. The decoder
    // gets a moment of real time, so the virtual clock does not outrun it.
    void frame() {
        runtime.step();
        renderer.render();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Looks for the page of the game's texture among the batches of the last rendered frame, so
    // the answer is only as fresh as the last frame() call.
    bool gameDrawn() const {
        for (const auto& batch : renderer.lastFrame().batches())
            if (batch.page == game.texture()->page().get()) return true;
        return false;
    }
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer;
    platform::FakeAudio audio;
    platform::FfmpegStageVideo video;
    platform::Node game{"game"};
};

struct Counts {
    int started = 0;
    int completed = 0;
};

// The listeners hold a reference to counts, so counts must outlive the player. The tests declare
// it first for that reason.
std::unique_ptr<VideoPlayerFullScreen> playerFor(Plane& plane, const std::string& file, Counts& counts) {
    auto p = std::make_unique<VideoPlayerFullScreen>(&plane.runtime.stage(), 1280, 800, file);
    p->_signalVideoStart.add([&counts] { ++counts.started; });
    p->_signalVideoCompleted.add([&counts] { ++counts.completed; });
    return p;
}

// Runs frames until the player completes, at most the given wall-clock seconds.
void runUntilCompleted(Plane& plane, const Counts& counts, double seconds) {
    // Measured on the wall clock and not the virtual one, since decoding takes real time. A player
    // that never completes ends in a failed expectation instead of a test that hangs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (counts.completed == 0 && std::chrono::steady_clock::now() < until) plane.frame();
}

}  // namespace

TEST(StoryVideo, TheFileIsAShortWideVideoWithSound) {
    ASSERT_TRUE(std::filesystem::exists(STORY)) << STORY;
    VideoDecoder decoder;
    // Opening goes on in the background, so the state has to be polled until it leaves Opening.
    decoder.start(STORY);
    while (decoder.state() == VideoDecoder::State::Opening) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(decoder.state(), VideoDecoder::State::Ready) << decoder.error();
    const VideoDecoder::Info info = decoder.info();
    EXPECT_GE(info.width, 960);
    EXPECT_GE(info.height, 540);
    EXPECT_NEAR(static_cast<double>(info.width) / info.height, 16.0 / 9.0, 0.01);
    EXPECT_GE(info.durationMs, 30000);
    EXPECT_LE(info.durationMs, 60000);
    // Frames per second from the frame length: 40 ms gives 25.
    EXPECT_GE(1000 / info.frameMs, 24.9);
    ASSERT_TRUE(info.hasAudio);
    // 16-bit stereo at 44100 Hz after a 44-byte header, as long as the picture.
    const std::vector<std::uint8_t> wav = decoder.takeAudio();
    // Two channels of two bytes make 4 bytes a sample, so one second is 44100 * 4 = 176,400 bytes
    // and half a minute is 5,292,000 bytes after the header.
    const double soundMs = static_cast<double>(wav.size() - 44) / (44100 * 4) * 1000;
    EXPECT_NEAR(soundMs, info.durationMs, 100);
    // Every picture decodes, in order, and is not all one colour.
    std::size_t frames = 0;
    // Below zero, so that a first picture at time 0 counts as later.
    double last = -1;
    bool varied = false;
    while (!decoder.finished()) {
        std::optional<platform::VideoFrame> f = decoder.popFrame();
        // No picture here means the decoder has not caught up yet, not that the video is over;
        // only finished() ends the loop. A failed decoder has to be caught here, or the wait could
        // go on without end.
        if (!f) {
            ASSERT_NE(decoder.state(), VideoDecoder::State::Failed) << decoder.error();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        EXPECT_GT(f->timeMs, last);
        last = f->timeMs;
        // Compares the first byte of picture 500 with the one halfway through its buffer. At 30
        // seconds or more and about 25 pictures a second there are roughly 750 pictures at least,
        // so number 500 is reached.
        if (frames == 500) varied = f->picture.rgba[0] != f->picture.rgba[f->picture.rgba.size() / 2];
        ++frames;
        // Gives the picture's buffer back to the decoder; f->picture must not be read after this.
        decoder.recycle(std::move(f->picture));
    }
    // For example, 30,000 ms at 40 ms a picture makes 750, give or take two.
    EXPECT_NEAR(static_cast<double>(frames), info.durationMs / info.frameMs, 2);
    EXPECT_TRUE(varied);
}

TEST(StoryVideo, PlaysToItsEndAloneAndCompletesOnce) {
    Plane plane;
    Counts counts;
    auto player = playerFor(plane, STORY.string(), counts);
    player->_playVideo(1);
    bool sawGameWhilePlaying = false;
    bool sawVideo = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (counts.completed == 0 && std::chrono::steady_clock::now() < until) {
        plane.frame();
        // Asked again after the frame, because that frame may have been the one that completed the
        // video, and then the game may be drawn again.
        if (counts.started == 1 && counts.completed == 0) {
            // Collected over all frames, so a single frame showing the game fails the test.
            sawGameWhilePlaying |= plane.gameDrawn();
            sawVideo |= !plane.renderer.lastFrame().batches().empty();
            EXPECT_TRUE(plane.runtime.stage().inputMuted());
        }
    }
    EXPECT_EQ(counts.started, 1);
    EXPECT_EQ(counts.completed, 1);
    EXPECT_TRUE(sawVideo);
    EXPECT_FALSE(sawGameWhilePlaying);
    const auto& stats = plane.video.stats();
    EXPECT_GT(stats.framesDecoded, 1000u);
    EXPECT_GT(stats.framesShown, 100u);
    EXPECT_TRUE(stats.hadSound);
    // The stage is the game's again.
    EXPECT_EQ(plane.renderer.exclusive(), nullptr);
    EXPECT_FALSE(plane.runtime.stage().inputMuted());
    // The last rendered frame may still be from the showing, so one more has to be drawn before
    // looking for the game.
    plane.frame();
    EXPECT_TRUE(plane.gameDrawn());
    EXPECT_TRUE(plane.audio.playing().empty());
    // Further frames must not fire the completed signal a second time.
    for (int i = 0; i < 20; ++i) plane.frame();
    EXPECT_EQ(counts.completed, 1);
}

TEST(StoryVideo, DisposeMidPlayStopsPictureAndSoundAtOnce) {
    Plane plane;
    Counts counts;
    auto player = playerFor(plane, STORY.string(), counts);
    player->_playVideo(0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (counts.started == 0 && std::chrono::steady_clock::now() < until) plane.frame();
    ASSERT_EQ(counts.started, 1);
    for (int i = 0; i < 80; ++i) plane.frame();
    ASSERT_EQ(plane.audio.playing().size(), 1u);
    // Volume 0 does not leave the sound out: the channel runs, only silently.
    EXPECT_EQ(plane.audio.playing()[0].volume, 0);
    player->_dispose();
    // Disposing during the showing counts as completing. The signal fires inside _dispose, as no
    // frame has run in between, and picture, sound and muted input are all released by then too.
    EXPECT_EQ(counts.completed, 1);
    EXPECT_TRUE(plane.audio.playing().empty());
    EXPECT_EQ(plane.renderer.exclusive(), nullptr);
    EXPECT_FALSE(plane.runtime.stage().inputMuted());
    // Neither a second _dispose nor the destructor may signal completion again.
    player->_dispose();
    player.reset();
    for (int i = 0; i < 10; ++i) plane.frame();
    EXPECT_EQ(counts.completed, 1);
    EXPECT_TRUE(plane.gameDrawn());
}

// A file that is not there, not a video, cut short before its first
// picture, or no file at all (a FIFO nobody writes to, a folder) ends the
// showing at once with one line in the debug output; nothing waits on it.
TEST(StoryVideo, AMissingOrBrokenFileCompletesWithoutStarting) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "morvi_video_test";
    // Clears what an aborted run may have left, since mkfifo fails on a path that already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path garbage = dir / "garbage.mp4", cut = dir / "cut.mp4", empty = dir / "empty.mp4",
                                fifo = dir / "fifo.mp4", folder = dir / "folder.mp4";
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, so a player
    // that simply opened this path would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(folder);
    // The game's own story video replaced by a FIFO in an install.
    std::filesystem::create_directories(dir / "asset/output");
    ASSERT_EQ(::mkfifo((dir / "asset/output/introMorvi.mp4").c_str(), 0600), 0);
    const char* root = std::getenv("MORVI_ASSET_ROOT");
    // Copied at once, because setenv may invalidate the pointer getenv returned. Afterwards root
    // serves only to tell whether the variable was set.
    const std::string keptRoot = root ? root : "";
    setenv("MORVI_ASSET_ROOT", dir.c_str(), 1);
    {
        std::ofstream(garbage, std::ios::binary) << std::string(5000, '\x7f') << "not a video";
        std::ifstream in(STORY, std::ios::binary);
        std::string head(3000, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // The first 3000 bytes of the real video: a proper beginning with no picture that can be
        // decoded.
        std::ofstream(cut, std::ios::binary) << head;
        // Opening the stream is enough to create a file of zero bytes.
        std::ofstream(empty, std::ios::binary);
    }
    // The last two are relative names, unlike the others. The first of them leads to the FIFO
    // below the asset root set above, the second contains a step upwards.
    for (const std::string& file : {(dir / "missing.mp4").string(), garbage.string(), cut.string(), empty.string(),
                                    fifo.string(), folder.string(), std::string("asset/output/introMorvi.mp4"),
                                    std::string("relative/../escape.mp4")}) {
        Plane plane;
        Counts counts;
        auto player = playerFor(plane, file, counts);
        // Capturing starts just before playing, so that only what the showing itself writes is
        // counted.
        testing::internal::CaptureStderr();
        player->_playVideo(1);
        runUntilCompleted(plane, counts, 10);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(counts.completed, 1) << file;
        EXPECT_EQ(counts.started, 0) << file;
        // rfind with position 0 can match only at the start, so a result of 0 means the output
        // begins with this text.
        EXPECT_EQ(said.rfind("morvi [video] cannot play", 0), 0u) << file << ": " << said;
        // One newline in all means one line for each file, however many frames ran before
        // completion.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << file << ": " << said;
        EXPECT_FALSE(plane.runtime.stage().inputMuted());
        EXPECT_EQ(plane.renderer.exclusive(), nullptr);
    }
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    if (root) setenv("MORVI_ASSET_ROOT", keptRoot.c_str(), 1);
    else unsetenv("MORVI_ASSET_ROOT");
    std::filesystem::remove_all(dir);
}
