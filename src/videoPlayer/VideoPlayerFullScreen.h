#pragma once
// Plays the story video full screen on the stage's video plane, letterboxed
// to 16:9 across the full width. The plane's availability is heard on the
// first frame after construction, and playback starts 250 ms after both it
// and _playVideo have come, in either order. Without a plane the player ends
// at once; so it does when the file is missing or broken.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Rect.h"
#include "platform/runtime/Stage.h"
#include "platform/signals/Signal.h"
#include "platform/video/StageVideo.h"
#include "platform/video/VideoStream.h"
#include "videoPlayer/IVideoPlayerFullScreen.h"

namespace morvi::videoPlayer {

class VideoPlayerFullScreen : public IVideoPlayerFullScreen {
public:
    static constexpr double DEFAULT_VIDEO_RATION = 16.0 / 9.0;
    static constexpr double START_DELAY_MS = 250;

    // The stage must outlive the player or see it disposed first; a null
    // stage has no video plane.
    VideoPlayerFullScreen(platform::Stage* stage, std::int32_t screenWidth, std::int32_t screenHeight,
                          std::string url);
    ~VideoPlayerFullScreen() override;

    void _playVideo(double volume) override;
    void _dispose() override;

    // The letterboxed viewport for a screen, in device pixels.
    static platform::IntRect _viewport(std::int32_t screenWidth, std::int32_t screenHeight);
    bool _isDisposed() const { return m_disposed; }

private:
    void o_onFrame();
    void o_availability(bool available);
    void o_tryStart();
    void o_start();
    void o_startStream();
    void o_stopFrames();

    std::unique_ptr<platform::VideoStream> m_stream;
    bool m_stageVideoAvailable = false;
    platform::StageVideo* m_stageVideo = nullptr;
    platform::Stage* m_stage;
    std::int32_t m_screenWidth;
    std::int32_t m_screenHeight;
    std::string m_url;
    bool m_availabilityKnown = false;
    bool m_playWanted = false;
    bool m_disposed = false;
    double m_volume = 1;

    bool m_started = false;      // the start step ran: later reports are ignored
    double m_delayLeftMs = -1;   // the start delay, counted down frame by frame
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    platform::Connection m_frameSlot;
};

}  // namespace morvi::videoPlayer
