#pragma once
// One playback on the FFmpeg plane. Each frame it takes from the decoder the
// pictures that are due by the time played (the runtime's clock, which the
// sound also follows), shows the latest and drops the rest, so a slow
// decoder costs pictures and never the frame.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioChannel.h"
#include "platform/render/Node.h"
#include "platform/render/Rect.h"
#include "platform/video/FfmpegStageVideo.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoStream.h"

namespace morvi::platform {

class FfmpegVideoStream : public VideoStream {
public:
    FfmpegVideoStream(FfmpegStageVideo& plane, const IntRect& viewport);
    ~FfmpegVideoStream() override;

    void play(const std::string& path) override;
    void setVolume(double volume) override;
    void close() override;

private:
    void o_onFrame();
    void o_begin();
    void o_showDue();
    void o_end(bool failed, const std::string& reason);
    void o_leaveStage();

    FfmpegStageVideo* m_plane;
    IntRect m_viewport;
    std::string m_path;
    double m_volume = 1;
    std::unique_ptr<VideoDecoder> m_decoder;
    bool m_begun = false;
    std::int64_t m_startedAt = 0;  // runtime ms of the first picture
    double m_lastShown = -1;       // ms of the picture on screen
    double m_frameMs = 25;
    Node m_root{"stageVideo"};
    Node m_backdrop{"stageVideoBackdrop"};
    Node m_picture{"stageVideoPicture"};
    std::shared_ptr<TexturePage> m_page;
    std::shared_ptr<AudioSound> m_sound;
    std::shared_ptr<AudioChannel> m_channel;
    Connection m_frameSlot;
};

}  // namespace morvi::platform
