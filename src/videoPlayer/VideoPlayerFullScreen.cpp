#include "videoPlayer/VideoPlayerFullScreen.h"

#include <algorithm>
#include <cmath>

namespace morvi::videoPlayer {

namespace {

std::int32_t roundHalfUp(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

}  // namespace

VideoPlayerFullScreen::VideoPlayerFullScreen(platform::Stage* stage, std::int32_t screenWidth,
                                             std::int32_t screenHeight, std::string url)
    : m_stage(stage), m_screenWidth(screenWidth), m_screenHeight(screenHeight), m_url(std::move(url)) {
    // The plane's availability is reported on the next frame, as a device runtime does.
    if (m_stage) m_frameSlot = m_stage->enterFrame().connect([this] { o_onFrame(); });
}

VideoPlayerFullScreen::~VideoPlayerFullScreen() {
    // Destroyed without _dispose: let go of the stage quietly.
    *m_alive = false;
    o_stopFrames();
    if (m_stream) m_stream->close();
}

platform::IntRect VideoPlayerFullScreen::_viewport(std::int32_t screenWidth, std::int32_t screenHeight) {
    const std::int32_t height = roundHalfUp(screenWidth / DEFAULT_VIDEO_RATION);
    const std::int32_t y = roundHalfUp((screenHeight - height) / 2.0);
    return platform::IntRect{0, y, screenWidth, height};
}

void VideoPlayerFullScreen::_playVideo(double volume) {
    if (m_disposed || m_playWanted) return;
    m_volume = std::clamp(std::isnan(volume) ? 1.0 : volume, 0.0, 1.0);
    m_playWanted = true;
    // No stage, no frames to hear a report on: there is no plane.
    if (!m_stage) {
        m_availabilityKnown = true;
        m_stageVideoAvailable = false;
    }
    o_tryStart();
}

void VideoPlayerFullScreen::o_onFrame() {
    if (m_disposed) return;
    if (!m_availabilityKnown) {
        platform::StageVideo* plane = m_stage->video();
        o_availability(plane && plane->available());
        return;
    }
    if (m_delayLeftMs >= 0) {
        m_delayLeftMs -= 1000.0 / std::max<std::uint32_t>(1, m_stage->frameRate());
        if (m_delayLeftMs <= 1e-9) {
            m_delayLeftMs = -1;
            o_stopFrames();
            o_startStream();
        }
    }
}

void VideoPlayerFullScreen::o_availability(bool available) {
    m_availabilityKnown = true;
    m_stageVideoAvailable = available;
    if (!m_playWanted) o_stopFrames();
    o_tryStart();
}

void VideoPlayerFullScreen::o_tryStart() {
    if (m_disposed || m_started || !m_availabilityKnown || !m_playWanted) return;
    m_started = true;
    o_start();
}

void VideoPlayerFullScreen::o_start() {
    if (!m_stageVideoAvailable) {
        _dispose();
        return;
    }
    m_stageVideo = m_stage->video();
    m_stream = m_stageVideo->attachStream(_viewport(m_screenWidth, m_screenHeight));
    m_stream->setVolume(m_volume);
    auto alive = std::weak_ptr<bool>(m_alive);
    m_stream->playStart.add([this, alive] {
        if (alive.lock() && !m_disposed) _signalVideoStart.dispatch();
    });
    m_stream->playStop.add([this, alive] {
        if (alive.lock()) _dispose();
    });
    m_stream->playFailed.add([this, alive](const std::string&) {
        if (alive.lock()) _dispose();
    });
    // The stream plays 250 ms later, counted on the stage's frames.
    m_delayLeftMs = START_DELAY_MS;
    if (!m_frameSlot.connected()) m_frameSlot = m_stage->enterFrame().connect([this] { o_onFrame(); });
}

void VideoPlayerFullScreen::o_startStream() {
    if (m_disposed || !m_stream) return;
    m_stream->play(m_url);
}

void VideoPlayerFullScreen::o_stopFrames() {
    m_frameSlot.disconnect();
}

void VideoPlayerFullScreen::_dispose() {
    if (m_disposed) return;
    m_disposed = true;
    o_stopFrames();
    m_delayLeftMs = -1;
    // Closed first, so it reports nothing more; it may be the one whose
    // report brought us here, which its signal allows.
    std::unique_ptr<platform::VideoStream> stream = std::move(m_stream);
    if (stream) stream->close();
    m_stageVideo = nullptr;
    m_stage = nullptr;
    std::weak_ptr<bool> alive = m_alive;
    _signalVideoCompleted.dispatch();
    // A listener may have destroyed the player.
    if (!alive.lock()) return;
    _signalVideoCompleted.removeAll();
    _signalVideoStart.removeAll();
}

}  // namespace morvi::videoPlayer
