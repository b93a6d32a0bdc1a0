#pragma once
// The stage-video plane of our desktop runtime: a stream's pictures, decoded
// by FFmpeg ahead of time on a worker thread, go into one texture drawn full
// screen by the renderer (alone, in the stream's viewport, on black), and its
// sound plays on a channel of the audio device. Available while the renderer
// runs.

#include <cstddef>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/StageVideo.h"

namespace morvi::platform {

class FfmpegVideoStream;

class FfmpegStageVideo : public StageVideo {
public:
    // Everything must outlive the plane; the audio device may be none (silent).
    FfmpegStageVideo(Runtime& runtime, Renderer& renderer, AudioDevice* audio);
    ~FfmpegStageVideo() override;

    bool available() const override { return m_renderer.running(); }
    std::unique_ptr<VideoStream> attachStream(const IntRect& viewport) override;

    // What the last stream did, for tests and benchmarks.
    struct Stats {
        std::size_t framesDecoded = 0;  // taken from the decoder
        std::size_t framesShown = 0;    // put into the texture
        bool hadSound = false;
    };
    const Stats& stats() const { return *m_stats; }

private:
    friend class FfmpegVideoStream;
    Runtime& m_runtime;
    Renderer& m_renderer;
    AudioDevice* m_audio;
    std::shared_ptr<Stats> m_stats;
    FfmpegVideoStream* m_live = nullptr;
};

}  // namespace morvi::platform
