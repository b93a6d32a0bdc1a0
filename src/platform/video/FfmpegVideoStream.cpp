/*
 * Runs one playback from file to screen. play starts the decoder and connects o_onFrame, which
 * waits for a first picture and then has o_begin set up textures, sound and clock. From then on
 * o_showDue moves due pictures into the texture page, called from o_onFrame and the picture's draw
 * hook. Every ending passes through o_leaveStage, which gives back the renderer, the input and the
 * sound; o_end then reports the outcome, while close detaches from the plane silently.
 */
#include "platform/video/FfmpegVideoStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/debug/debugLog.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::platform {

namespace {

// Sets the alpha byte, the fourth of each pixel, to 255. pageOut also gives the caller the page,
// so its pixels can be replaced later without a new texture.
std::shared_ptr<Texture> opaqueTexture(const std::string& id, std::int32_t width, std::int32_t height,
                                       std::shared_ptr<TexturePage>* pageOut = nullptr) {
    Picture black(width, height);
    for (std::size_t i = 3; i < black.rgba.size(); i += 4) black.rgba[i] = 255;
    auto page = std::make_shared<TexturePage>(black);
    if (pageOut) *pageOut = page;
    return std::make_shared<Texture>(id, page, IntRect{0, 0, width, height});
}

}  // namespace

FfmpegVideoStream::FfmpegVideoStream(FfmpegStageVideo& plane, const IntRect& viewport)
    : m_plane(&plane), m_viewport(viewport) {
    m_root.addChild(m_backdrop);
    m_root.addChild(m_picture);
    m_picture.drawHook([this] { o_showDue(); });
}

FfmpegVideoStream::~FfmpegVideoStream() { close(); }

void FfmpegVideoStream::play(const std::string& path) {
    // m_decoder is kept after the end, so a stream plays once; a second play is ignored even after
    // a failure.
    if (!m_plane || m_decoder) return;
    m_path = path;
    m_decoder = std::make_unique<VideoDecoder>();
    Stage& stage = m_plane->m_runtime.stage();
    m_frameSlot = stage.enterFrame().connect([this] { o_onFrame(); });
    // Only the game's own files, or a whole path a test or tool names.
    std::filesystem::path file;
    if (AssetLoader::isGamePath(path)) file = AssetLoader::assetRoot() / path;
    else if (std::filesystem::path(path).is_absolute()) file = path;
    // Here playFailed goes out before play returns, so listeners have to be connected beforehand.
    if (file.empty()) return o_end(true, "it is not a file of the game");
    m_decoder->start(file);
}

void FfmpegVideoStream::setVolume(double volume) {
    // NaN would pass through clamp, so it becomes 1 first. The value is kept for a channel that
    // o_begin opens later.
    m_volume = std::clamp(std::isnan(volume) ? 1.0 : volume, 0.0, 1.0);
    if (m_channel) m_channel->setVolume(m_volume);
}

void FfmpegVideoStream::close() {
    if (!m_plane) return;
    // Needs m_plane to reach the renderer and stage, so it runs before the pointer is cleared.
    o_leaveStage();
    if (m_plane->m_live == this) m_plane->m_live = nullptr;
    m_plane = nullptr;
}

void FfmpegVideoStream::o_onFrame() {
    if (!m_plane || !m_decoder) return;
    if (!m_begun) {
        const VideoDecoder::State state = m_decoder->state();
        if (state == VideoDecoder::State::Failed) return o_end(true, m_decoder->error());
        // The first picture must be at hand: the start report means it shows.
        if (state == VideoDecoder::State::Ready && m_decoder->nextFrameTime()) o_begin();
        return;
    }
    if (m_decoder->state() == VideoDecoder::State::Failed) return o_end(true, m_decoder->error());
    o_showDue();
    const double played = static_cast<double>(m_plane->m_runtime.getTimer() - m_startedAt);
    // The last picture gets its full time: shown at 9960 ms with 40 ms frames, it ends the
    // playback once 10000 ms have been played.
    if (m_decoder->finished() && played >= m_lastShown + m_frameMs) o_end(false, {});
}

void FfmpegVideoStream::o_begin() {
    const VideoDecoder::Info info = m_decoder->info();
    m_frameMs = info.frameMs;
    Renderer& renderer = m_plane->m_renderer;
    Stage& stage = m_plane->m_runtime.stage();

    m_backdrop.texture(opaqueTexture("stageVideoBackdrop", 1, 1));
    m_backdrop.x(stage.width() / 2.0);
    m_backdrop.y(stage.height() / 2.0);
    m_backdrop.scaleX(std::max(1, stage.width()));
    m_backdrop.scaleY(std::max(1, stage.height()));
    m_picture.texture(opaqueTexture("stageVideoPicture", info.width, info.height, &m_page));
    // Positions are centres and scales are relative to the picture's size: a viewport at x 100,
    // 640 wide, puts a 1280 wide picture at x 420 with scale 0.5.
    m_picture.x(m_viewport.x + m_viewport.width / 2.0);
    m_picture.y(m_viewport.y + m_viewport.height / 2.0);
    m_picture.scaleX(static_cast<double>(m_viewport.width) / info.width);
    m_picture.scaleY(static_cast<double>(m_viewport.height) / info.height);
    renderer.exclusive(&m_root);
    stage.muteInput(true);

    if (AudioDevice* audio = m_plane->m_audio; audio && info.hasAudio) {
        const std::vector<std::uint8_t> wav = m_decoder->takeAudio();
        m_sound = audio->decode(wav);
        // If the sound cannot be decoded, m_channel stays null and the video plays silently.
        if (m_sound) m_channel = m_sound->play(0, m_volume);
    }
    m_plane->m_stats->hadSound = m_channel != nullptr;
    // Set before o_showDue, which does nothing until then; the first picture is thus in the page
    // when playStart is dispatched.
    m_begun = true;
    m_startedAt = m_plane->m_runtime.getTimer();
    o_showDue();
    playStart.dispatch();
}

void FfmpegVideoStream::o_showDue() {
    if (!m_begun || !m_decoder || !m_page) return;
    const double played = static_cast<double>(m_plane->m_runtime.getTimer() - m_startedAt);
    std::optional<VideoFrame> latest;
    // The first picture shows at once, whatever its time stamp.
    while (true) {
        const std::optional<double> next = m_decoder->nextFrameTime();
        // With 40 on screen, 80, 120 and 160 queued and 130 ms played, 80 is popped and recycled,
        // 120 is shown and 160 waits. While m_lastShown is still -1, the first frame is taken even
        // if stamped later than the time played.
        if (!next || (*next > played && (latest || m_lastShown >= 0))) break;
        if (latest) m_decoder->recycle(std::move(latest->picture));
        latest = m_decoder->popFrame();
    }
    m_plane->m_stats->framesDecoded = m_decoder->framesDecoded();
    if (!latest) return;
    m_page->setPixels(latest->picture);
    m_lastShown = std::max(m_lastShown, latest->timeMs);
    ++m_plane->m_stats->framesShown;
    m_decoder->recycle(std::move(latest->picture));
}

void FfmpegVideoStream::o_end(bool failed, const std::string& reason) {
    if (failed) debugLog("video", "cannot play '%s': %s", m_path.c_str(), reason.c_str());
    // Before the dispatch, so listeners find input unmuted and the renderer released.
    o_leaveStage();
    // Last: a listener may destroy this stream.
    if (failed) playFailed.dispatch(reason);
    else playStop.dispatch();
}

void FfmpegVideoStream::o_leaveStage() {
    if (!m_plane) return;
    m_frameSlot.disconnect();
    if (m_channel) m_channel->stop();
    m_channel.reset();
    m_sound.reset();
    if (m_decoder) m_decoder->stop();
    // o_end and a later close both come here; clearing m_begun keeps the second call from unmuting
    // input that something else has muted since.
    if (m_begun) {
        // The renderer holds a pointer to this stream's own node, so it must let go before the
        // stream dies, but another node set meanwhile is left alone.
        if (m_plane->m_renderer.exclusive() == &m_root) m_plane->m_renderer.exclusive(nullptr);
        m_plane->m_runtime.stage().muteInput(false);
        m_begun = false;
    }
}

}  // namespace morvi::platform
