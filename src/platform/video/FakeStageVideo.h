#pragma once
// The stage-video plane without a picture, on the runtime's clock: for tests
// and for callers that want a video's timing without decoding one. A stream's
// playStart comes on the first frame after play, its playStop durationMs
// after that; in between the stage hears only the back key. Nothing is read
// from the file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Rect.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/StageVideo.h"

namespace morvi::platform {

class FakeStageVideo : public StageVideo {
public:
    struct Options {
        bool available = true;
        double durationMs = 40000;
    };

    // The runtime must outlive the plane and its streams.
    FakeStageVideo(Runtime& runtime, const Options& options);
    ~FakeStageVideo() override;

    bool available() const override { return m_options.available; }
    void available(bool on) { m_options.available = on; }
    std::unique_ptr<VideoStream> attachStream(const IntRect& viewport) override;

    // What the streams did, for tests.
    struct Record {
        std::int32_t streamsAttached = 0;
        std::int32_t streamsPlayed = 0;
        IntRect viewport;     // of the last stream attached; empty once it closed
        std::string path;     // the last one played
        double volume = -1;   // of the last stream; -1: never set
        bool playing = false;  // between playStart and its end
    };
    const Record& record() const { return *m_record; }

private:
    class Stream;
    Runtime& m_runtime;
    Options m_options;
    std::shared_ptr<Record> m_record;
    Stream* m_live = nullptr;
};

}  // namespace morvi::platform
