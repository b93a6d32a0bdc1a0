/*
 * Runs two passes over one file on the worker: o_run opens it for pictures, lets decodeSound open
 * it again for the whole sound track, then decodes pictures until the end. One mutex guards the
 * state, the info, the sound, the queue and the spare buffers, while m_room holds the worker back
 * when the queue is full. A caller starts it, polls state() until Ready, takes the sound, then
 * compares nextFrameTime with its clock, pops frames and recycles their buffers. stop() can break
 * in at any point and returns once the worker has ended.
 */
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/data/RegularFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace morvi::platform {

namespace {

// Both the resampler and the WAV header take their rate and channel count from these two, so sound
// and header cannot disagree.
constexpr int AUDIO_RATE = 44100;
constexpr int AUDIO_CHANNELS = 2;
// A longer sound track than this is cut: the story video is under a minute.
constexpr std::size_t MAX_AUDIO_BYTES = std::size_t{AUDIO_RATE} * 4 * 60 * 10;

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own reports would add lines of their own to the one the player
// writes; only that one is said.
void quietLibraries() {
    // The static makes this run once, even with several decoders; the log level is global to the
    // process.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
}

// Asked by FFmpeg while it waits on the file: a stopping decoder gives up.
extern "C" int interrupted(void* stopping) { return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0; }

// Owners of the FFmpeg objects, freed on every path.
struct Input {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int stream = -1;
    // Both calls accept null, so an open() that gave up halfway is cleaned up the same way.
    ~Input() {
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
    // Empty on success.
    std::string open(const std::filesystem::path& file, AVMediaType type, bool required,
                     const std::atomic<bool>& stopping) {
        // Checked again here, just before the library opens it: a FIFO put in
        // its place since would block the open for good.
        if (!RegularFile::is(file)) return "it is not a regular file";
        // Allocated by hand rather than by avformat_open_input, because the interrupt callback
        // must be in place before the open itself can wait.
        format = avformat_alloc_context();
        if (!format) return "out of memory";
        format->interrupt_callback.callback = interrupted;
        // Only the address is kept, so the flag must outlive this Input; the decoder's destructor
        // joins the worker before the flag goes.
        format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&stopping);
        // On failure FFmpeg frees the context and nulls the pointer, which the destructor then
        // accepts.
        int rc = avformat_open_input(&format, file.string().c_str(), nullptr, nullptr);
        if (rc < 0) return "cannot open it (" + avError(rc) + ")";
        rc = avformat_find_stream_info(format, nullptr);
        if (rc < 0) return "cannot read its streams (" + avError(rc) + ")";
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, type, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            // A missing optional stream counts as success, so the caller must also look at stream,
            // which is -1 then.
            stream = -1;
            if (!required) return {};
            return type == AVMEDIA_TYPE_VIDEO ? "it holds no picture we can decode" : "it holds no sound";
        }
        codec = avcodec_alloc_context3(decoder);
        if (!codec) return "out of memory";
        rc = avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
        if (rc >= 0) {
            // Takes effect only when set before avcodec_open2.
            codec->thread_count = 2;
            rc = avcodec_open2(codec, decoder, nullptr);
        }
        if (rc < 0) return "cannot start its decoder (" + avError(rc) + ")";
        return {};
    }
};

struct Packet {
    AVPacket* p = av_packet_alloc();
    ~Packet() { av_packet_free(&p); }
};
struct Frame {
    AVFrame* f = av_frame_alloc();
    ~Frame() { av_frame_free(&f); }
};

// Lowest byte first, as WAV wants: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Pushed a byte at a time: GCC 12 warns falsely (-Wstringop-overflow) on
// inserting a list into the freshly reserved vector.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (; *tag; ++tag) out.push_back(static_cast<std::uint8_t>(*tag));
}

std::vector<std::uint8_t> wavOf(const std::vector<std::uint8_t>& pcm) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + pcm.size());
    const auto size = static_cast<std::uint32_t>(pcm.size());
    putTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header minus 8 gives 36, plus
    // the samples. The cut at MAX_AUDIO_BYTES (105,840,000) keeps it well inside 32 bits.
    putLe(out, 36 + size, 4);
    putTag(out, "WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, AUDIO_CHANNELS, 2);
    putLe(out, AUDIO_RATE, 4);
    // Bytes per second, 44100 * 2 * 2 = 176400; the next field is the size of one sample for both
    // channels, 4 bytes.
    putLe(out, AUDIO_RATE * AUDIO_CHANNELS * 2, 4);
    putLe(out, AUDIO_CHANNELS * 2, 2);
    putLe(out, 16, 2);
    putTag(out, "data");
    putLe(out, size, 4);
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

// The whole sound track as 16-bit stereo at 44100 Hz; empty when there is
// none or it cannot be decoded (the picture then plays silent).
std::vector<std::uint8_t> decodeSound(const std::filesystem::path& file, const std::atomic<bool>& stopping) {
    Input in;
    if (!in.open(file, AVMEDIA_TYPE_AUDIO, false, stopping).empty() || in.stream < 0) return {};
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, AUDIO_RATE, &in.codec->ch_layout,
                            in.codec->sample_fmt, in.codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        return {};
    }
    std::vector<std::uint8_t> pcm;
    std::vector<std::uint8_t> chunk;
    // Resamples one frame and appends it to pcm; a null frame draws out what the resampler still
    // holds back.
    auto convert = [&](const AVFrame* frame) {
        const int inSamples = frame ? frame->nb_samples : 0;
        // An upper bound that includes samples buffered from earlier calls; the true count is what
        // swr_convert returns.
        const int room = swr_get_out_samples(swr, inSamples);
        if (room <= 0) return;
        chunk.resize(static_cast<std::size_t>(room) * AUDIO_CHANNELS * 2);
        std::uint8_t* out = chunk.data();
        const int got = swr_convert(swr, &out, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                                    inSamples);
        if (got <= 0) return;
        // pcm never passes the limit, so the subtraction cannot wrap; once the limit is reached,
        // further frames add 0 bytes.
        const std::size_t bytes = std::min(static_cast<std::size_t>(got) * AUDIO_CHANNELS * 2, MAX_AUDIO_BYTES - pcm.size());
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(bytes));
    };
    Packet packet;
    Frame frame;
    // One packet can give no frame or several, so frames are taken until the decoder asks for more
    // input.
    auto drain = [&] {
        while (avcodec_receive_frame(in.codec, frame.f) == 0) {
            convert(frame.f);
            av_frame_unref(frame.f);
        }
    };
    while (pcm.size() < MAX_AUDIO_BYTES && av_read_frame(in.format, packet.p) >= 0) {
        if (packet.p->stream_index == in.stream && avcodec_send_packet(in.codec, packet.p) >= 0) drain();
        av_packet_unref(packet.p);
        if (stopping) break;
    }
    // A null packet tells the decoder that the input has ended, which releases the frames it was
    // still holding.
    avcodec_send_packet(in.codec, nullptr);
    drain();
    if (pcm.size() < MAX_AUDIO_BYTES) convert(nullptr);
    swr_free(&swr);
    if (pcm.empty()) return {};
    return wavOf(pcm);
}

}  // namespace

// At least one slot, since with a limit of 0 o_push would wait until the decoder stops.
VideoDecoder::VideoDecoder(std::size_t queueFrames) : m_queueFrames(std::max<std::size_t>(1, queueFrames)) {}

VideoDecoder::~VideoDecoder() { stop(); }

void VideoDecoder::start(const std::filesystem::path& file) {
    // m_started stays set after a failure or a stop, so a decoder serves one file in its life.
    if (m_thread.joinable() || m_started) return;
    m_started = true;
    quietLibraries();
    // What is no regular file (a FIFO, a device, a folder) is never handed to
    // the library: opening it could block the worker, and the game with it.
    if (!RegularFile::is(file)) {
        // This failure is set on the caller's thread and no worker exists, so state() tells of it
        // as soon as start returns.
        std::lock_guard lock(m_mutex);
        m_state = State::Failed;
        m_error = std::filesystem::exists(file) ? "it is not a regular file" : "cannot open it (no such file)";
        return;
    }
    m_thread = std::thread([this, file] { o_run(file); });
}

// The flag is set before the lock is taken. A worker checking its wait condition holds that lock,
// so it either sees the flag or is already waiting when the notify comes, and nothing enters the
// queue after the clear. Calling it twice, or without a start, does no harm.
void VideoDecoder::stop() {
    m_stopping = true;
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    m_room.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

VideoDecoder::State VideoDecoder::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

VideoDecoder::Info VideoDecoder::info() const {
    std::lock_guard lock(m_mutex);
    return m_info;
}

// The move leaves m_audio empty, so a second call gives an empty vector.
std::vector<std::uint8_t> VideoDecoder::takeAudio() {
    std::lock_guard lock(m_mutex);
    return std::move(m_audio);
}

std::optional<double> VideoDecoder::nextFrameTime() const {
    std::lock_guard lock(m_mutex);
    if (m_queue.empty()) return std::nullopt;
    return m_queue.front().timeMs;
}

std::optional<VideoFrame> VideoDecoder::popFrame() {
    std::optional<VideoFrame> out;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty()) return std::nullopt;
        out = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_taken;
    }
    // Notified after the lock is released, so the woken worker need not wait for it; only the one
    // worker ever waits here.
    m_room.notify_one();
    return out;
}

// Keeps at most two buffers for reuse; others are freed with the caller's object.
void VideoDecoder::recycle(Picture&& picture) {
    std::lock_guard lock(m_mutex);
    if (m_spare.size() < 2) m_spare.push_back(std::move(picture));
}

// Both parts are needed: the worker can reach the end while its last pictures are still queued.
bool VideoDecoder::finished() const {
    std::lock_guard lock(m_mutex);
    return m_endOfStream && m_queue.empty();
}

std::size_t VideoDecoder::framesDecoded() const {
    std::lock_guard lock(m_mutex);
    return m_taken;
}

// Blocks while the queue is full, which is what keeps decoding only a few pictures ahead.
bool VideoDecoder::o_push(VideoFrame&& frame) {
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_stopping || m_queue.size() < m_queueFrames; });
    if (m_stopping) return false;
    m_queue.push_back(std::move(frame));
    return true;
}

// Spares of another size are dropped on the way. A new buffer is made after the lock is released,
// so the main thread does not wait for the allocation.
Picture VideoDecoder::o_buffer(std::int32_t width, std::int32_t height) {
    {
        std::lock_guard lock(m_mutex);
        while (!m_spare.empty()) {
            Picture p = std::move(m_spare.back());
            m_spare.pop_back();
            if (p.width == width && p.height == height && p.valid()) return p;
        }
    }
    return Picture(width, height);
}

void VideoDecoder::o_run(std::filesystem::path file) {
    auto fail = [this](std::string reason) {
        std::lock_guard lock(m_mutex);
        m_state = State::Failed;
        m_error = std::move(reason);
    };
    Input in;
    if (std::string problem = in.open(file, AVMEDIA_TYPE_VIDEO, true, m_stopping); !problem.empty()) {
        fail(problem);
        return;
    }
    const std::int32_t width = in.codec->width, height = in.codec->height;
    // Checked before any buffer is sized from these numbers.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        fail("its picture size " + std::to_string(width) + "x" + std::to_string(height) + " is not one we show");
        return;
    }
    // Source and target sizes are equal: only the pixel format changes. No owner frees this
    // context, so each later return must do it.
    SwsContext* sws = sws_getContext(width, height, in.codec->pix_fmt, width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr);
    if (!sws) {
        fail("cannot convert its pictures");
        return;
    }
    Info info;
    info.width = width;
    info.height = height;
    const AVStream* stream = in.format->streams[in.stream];
    const AVRational rate = av_guess_frame_rate(in.format, const_cast<AVStream*>(stream), nullptr);
    // The time of one picture is the inverse of the rate: 30000/1001 gives about 33.37 ms. An
    // unknown rate leaves the default of 25.
    if (rate.num > 0 && rate.den > 0) info.frameMs = 1000.0 * rate.den / rate.num;
    if (in.format->duration > 0) info.durationMs = static_cast<double>(in.format->duration) / AV_TIME_BASE * 1000.0;
    // Decoded in full before Ready is set, so the pictures start only after the sound is complete.
    std::vector<std::uint8_t> sound = decodeSound(file, m_stopping);
    info.hasAudio = !sound.empty();
    {
        // Info, sound and state change under one lock: whoever sees Ready finds the other two
        // filled in.
        std::lock_guard lock(m_mutex);
        m_info = info;
        m_audio = std::move(sound);
        m_state = State::Ready;
        if (m_stopping) {
            sws_freeContext(sws);
            return;
        }
    }

    // Milliseconds per timestamp tick. With a time base of 1/90000, a start of 9000 and a
    // timestamp of 12600, the picture is due at 3600 / 90 = 40 ms.
    const double timeBase = av_q2d(stream->time_base) * 1000.0;
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    std::size_t pictures = 0;
    // One picture before zero, so a first frame without a timestamp lands at 0.
    double lastTime = -info.frameMs;
    Packet packet;
    Frame frame;
    bool going = true;
    auto drain = [&] {
        while (going && avcodec_receive_frame(in.codec, frame.f) == 0) {
            VideoFrame out;
            const std::int64_t pts = frame.f->best_effort_timestamp;
            out.timeMs = pts == AV_NOPTS_VALUE ? lastTime + info.frameMs : static_cast<double>(pts - start) * timeBase;
            lastTime = out.timeMs;
            // The converter and the row stride are fixed to the opening size, so a frame of
            // another size is skipped, though its time still counts for the next one.
            if (frame.f->width == width && frame.f->height == height) {
                out.picture = o_buffer(width, height);
                std::uint8_t* dst[4] = {out.picture.rgba.data(), nullptr, nullptr, nullptr};
                int dstStride[4] = {width * 4, 0, 0, 0};
                sws_scale(sws, frame.f->data, frame.f->linesize, 0, height, dst, dstStride);
                ++pictures;
                // False once stopping, which ends this loop and the reading loop below.
                going = o_push(std::move(out));
            }
            av_frame_unref(frame.f);
        }
    };
    while (going && av_read_frame(in.format, packet.p) >= 0) {
        // A damaged packet is skipped; the decoder goes on with the next.
        if (packet.p->stream_index == in.stream && avcodec_send_packet(in.codec, packet.p) >= 0) drain();
        av_packet_unref(packet.p);
    }
    // The decoder may hold back its last pictures until it is told the input has ended.
    if (going) {
        avcodec_send_packet(in.codec, nullptr);
        drain();
    }
    sws_freeContext(sws);
    // Ready was already reported, so a caller can see the state go from Ready to Failed here.
    if (going && pictures == 0) {
        fail("it holds no picture we can decode");
        return;
    }
    std::lock_guard lock(m_mutex);
    m_endOfStream = true;
}

}  // namespace morvi::platform
