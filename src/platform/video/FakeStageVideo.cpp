/*
 * Plays a pretend video using nothing but timers. attachStream hands out a Stream, whose play arms
 * one timer for the start and, from there, a second for the stop. Each step writes to the Record
 * shared with the plane, mutes or unmutes stage input, then dispatches its event. Closing at any
 * point cancels the pending timer.
 */
#include "platform/video/FakeStageVideo.h"

namespace morvi::platform {

class FakeStageVideo::Stream : public VideoStream {
public:
    Stream(FakeStageVideo& plane, const IntRect& viewport) : m_plane(&plane) {
        Record& r = *plane.m_record;
        ++r.streamsAttached;
        r.viewport = viewport;
        r.volume = -1;
        r.playing = false;
    }
    ~Stream() override { close(); }

    void play(const std::string& path) override {
        if (!m_plane || m_played) return;
        m_played = true;
        Record& r = *m_plane->m_record;
        ++r.streamsPlayed;
        r.path = path;
        m_timer = m_plane->m_runtime.setTimeout(0, [this] { o_start(); });
    }

    void setVolume(double volume) override {
        if (m_plane) m_plane->m_record->volume = volume;
    }

    void close() override {
        if (!m_plane) return;
        FakeStageVideo& plane = *m_plane;
        // Cleared first, so a repeated close, such as the destructor's after an explicit one,
        // returns at once.
        m_plane = nullptr;
        // The timer callback captures this, so it must not stay armed once the stream can be
        // destroyed.
        if (m_timer) plane.m_runtime.clearTimeout(m_timer);
        m_timer = 0;
        if (plane.m_live == this) {
            plane.m_live = nullptr;
            plane.m_record->viewport = IntRect{};
            plane.m_record->playing = false;
            plane.m_runtime.stage().muteInput(false);
        }
    }

    // The plane goes first: the stream stays closed.
    void detach() { close(); }

private:
    void o_start() {
        m_timer = 0;
        if (!m_plane) return;
        m_plane->m_record->playing = true;
        m_plane->m_runtime.stage().muteInput(true);
        // Armed before the dispatch, so a playStart listener that closes the stream cancels this
        // timer too.
        m_timer = m_plane->m_runtime.setTimeout(m_plane->m_options.durationMs, [this] { o_stop(); });
        playStart.dispatch();
    }

    void o_stop() {
        m_timer = 0;
        if (!m_plane) return;
        m_plane->m_record->playing = false;
        m_plane->m_runtime.stage().muteInput(false);
        playStop.dispatch();
    }

    FakeStageVideo* m_plane;
    TimerId m_timer = 0;
    bool m_played = false;
};

FakeStageVideo::FakeStageVideo(Runtime& runtime, const Options& options)
    : m_runtime(runtime), m_options(options), m_record(std::make_shared<Record>()) {}

FakeStageVideo::~FakeStageVideo() {
    // The caller owns the stream and may keep it longer than the plane; detaching nulls its back
    // pointer.
    if (m_live) m_live->detach();
    if (m_runtime.stage().video() == this) m_runtime.stage().video(nullptr);
}

std::unique_ptr<VideoStream> FakeStageVideo::attachStream(const IntRect& viewport) {
    // Must precede the new Stream: closing empties the record's viewport, which the constructor
    // then fills.
    if (m_live) m_live->close();
    auto stream = std::make_unique<Stream>(*this, viewport);
    m_live = stream.get();
    return stream;
}

}  // namespace morvi::platform
