// videogen: draws the story video with the game's own renderer offscreen,
// frame by frame, from the built atlases, mixes its sound from the built
// soundtrack and effects, and writes it as H.264 and AAC in MP4.
//
//   videogen <atlas folder (.../atlases/kontext)> <sound folder> <output.mp4>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

extern "C" {
#include <libavutil/log.h>
}

#include "platform/render/GlesRenderer.h"
#include "platform/runtime/Stage.h"
#include "videogen/StoryEncoder.h"
#include "videogen/StoryScene.h"
#include "videogen/StorySound.h"

using namespace videogen;

namespace {

constexpr int FPS = 30;

int fail(const std::string& what) {
    std::fprintf(stderr, "videogen: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: videogen <atlas folder> <sound folder> <output.mp4>\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    av_log_set_level(AV_LOG_ERROR);
    const std::filesystem::path atlasDir = argv[1], soundDir = argv[2], output = argv[3];
    std::string error;

    StorySound sound(StoryScene::SECONDS);
    if (!sound.addMusic(soundDir / "soundtrack" / "soundtrack_mainMenu.mp3", 0.6, 1.5, 2.0, error)) return fail(error);

    morvi::platform::Stage stage;
    stage.setSize(StoryScene::WIDTH, StoryScene::HEIGHT);
    auto renderer = morvi::platform::GlesRenderer::offscreen(stage, StoryScene::WIDTH, StoryScene::HEIGHT, error);
    if (!renderer) return fail("no offscreen renderer: " + error);
    renderer->start(morvi::platform::RendererConfig{{}, 0x000000});
    if (!renderer->running()) return fail("the renderer did not start");
    StoryScene scene;
    if (!scene.build(*renderer, atlasDir, error)) return fail(error);
    for (const StoryScene::Cue& cue : scene.cues())
        if (!sound.addEffect(soundDir / cue.sound, cue.at, cue.gain, error)) return fail(error);

    // Written aside and moved in place at the end: a broken run leaves no half a video.
    std::error_code ec;
    std::filesystem::create_directories(output.parent_path(), ec);
    const std::filesystem::path partial = output.string() + ".part.mp4";
    StoryEncoder encoder;
    if (!encoder.open(partial, StoryScene::WIDTH, StoryScene::HEIGHT, FPS, sound.mix(), error)) return fail(error);
    const int frames = static_cast<int>(StoryScene::SECONDS * FPS);
    morvi::platform::Picture picture;
    for (int i = 0; i < frames; ++i) {
        scene.pose(static_cast<double>(i) / FPS);
        renderer->render();
        // As drawn, premultiplied: the scene is opaque, so that is its colour.
        if (!renderer->readPixelsPremultiplied(picture)) return fail("cannot read a frame back");
        if (!encoder.addFrame(picture, error)) return fail(error);
    }
    if (!encoder.finish(error)) return fail(error);
    std::filesystem::rename(partial, output, ec);
    if (ec) return fail("cannot move the video in place: " + ec.message());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("videogen: %d frames, %.0f s of video, written in %.1f s\n", frames, StoryScene::SECONDS, seconds);
    return 0;
}
