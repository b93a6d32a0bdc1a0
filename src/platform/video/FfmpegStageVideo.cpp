/*
 * Keeps at most one stream live on the plane: attaching closes the previous one, and the caller
 * owns the new one.
 */
#include "platform/video/FfmpegStageVideo.h"

#include "platform/video/FfmpegVideoStream.h"

namespace morvi::platform {

FfmpegStageVideo::FfmpegStageVideo(Runtime& runtime, Renderer& renderer, AudioDevice* audio)
    : m_runtime(runtime), m_renderer(renderer), m_audio(audio), m_stats(std::make_shared<Stats>()) {}

FfmpegStageVideo::~FfmpegStageVideo() {
    if (m_live) m_live->close();
    if (m_runtime.stage().video() == this) m_runtime.stage().video(nullptr);
}

std::unique_ptr<VideoStream> FfmpegStageVideo::attachStream(const IntRect& viewport) {
    // Closed before the stats are reset and m_live is replaced, since close clears m_live when it
    // points to that stream.
    if (m_live) m_live->close();
    *m_stats = Stats{};
    auto stream = std::make_unique<FfmpegVideoStream>(*this, viewport);
    m_live = stream.get();
    return stream;
}

}  // namespace morvi::platform
