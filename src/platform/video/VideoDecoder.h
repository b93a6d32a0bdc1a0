#pragma once
// Decodes a video file ahead on a worker thread of its own: first the whole
// sound track (as WAV bytes for the audio device), then the pictures, a few
// at a time into a small queue that the main thread empties. The main thread
// never waits on the worker, except for a moment when the decoder stops.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Picture.h"

namespace morvi::platform {

struct VideoFrame {
    double timeMs = 0;  // from the start of the video
    Picture picture;    // RGBA, opaque
};

class VideoDecoder {
public:
    enum class State { Opening, Ready, Failed };

    struct Info {
        std::int32_t width = 0;
        std::int32_t height = 0;
        double durationMs = 0;
        double frameMs = 25;  // one picture's time
        bool hasAudio = false;
    };

    static constexpr std::size_t DEFAULT_QUEUE_FRAMES = 4;
    // Larger pictures are refused: they would not fit the memory of a phone.
    static constexpr std::int32_t MAX_SIDE = 4096;

    explicit VideoDecoder(std::size_t queueFrames = DEFAULT_QUEUE_FRAMES);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Once: the worker starts on the file.
    void start(const std::filesystem::path& file);
    // Stops the worker and waits for it; pending frames go.
    void stop();

    State state() const;
    // Why it failed.
    std::string error() const;
    // Once Ready.
    Info info() const;
    // Once Ready: the whole sound track as 16-bit stereo WAV at 44100 Hz
    // (empty without one); handed over once.
    std::vector<std::uint8_t> takeAudio();

    // The time of the next picture in the queue, if any.
    std::optional<double> nextFrameTime() const;
    // The next picture, if any; hand its buffer back with recycle.
    std::optional<VideoFrame> popFrame();
    void recycle(Picture&& picture);
    // Every picture has been decoded and taken.
    bool finished() const;
    // Pictures handed over so far.
    std::size_t framesDecoded() const;

private:
    struct Worker;
    void o_run(std::filesystem::path file);
    bool o_push(VideoFrame&& frame);  // false when stopping
    Picture o_buffer(std::int32_t width, std::int32_t height);

    const std::size_t m_queueFrames;
    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    std::deque<VideoFrame> m_queue;
    std::vector<Picture> m_spare;
    State m_state = State::Opening;
    std::string m_error;
    Info m_info;
    std::vector<std::uint8_t> m_audio;
    bool m_endOfStream = false;
    // Read by FFmpeg's wait callback too, outside the lock.
    std::atomic<bool> m_stopping{false};
    bool m_started = false;
    std::size_t m_taken = 0;
    std::thread m_thread;
};

}  // namespace morvi::platform
