/*
 * Decodes audio files to 44.1 kHz interleaved stereo floats and sums them into one track whose
 * length is fixed at construction. Music and effects both pass through the same decoder, then are
 * scaled and added to the shared buffer, so their order does not matter and overlapping sounds add
 * up. The sums are left unbounded there; limiting happens on a copy when the mix is read. Whatever
 * runs past the end of the track is dropped.
 */
#include "videogen/StorySound.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace videogen {

// Frames are counted before doubling for the two channels, so the size is even: 36 s gives
// 1,587,600 frames and 3,175,200 floats. A negative length gives an empty track.
StorySound::StorySound(double seconds)
    : m_mix(static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE) * 2, 0.f) {}

// Appends to out. Every outcome falls through to the one cleanup at the end, whose free calls
// accept pointers that are still null.
bool StorySound::o_decode(const std::filesystem::path& file, std::vector<float>& out, std::string& error) {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ok = false;
    const AVCodec* decoder = nullptr;
    int stream = -1;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (avformat_open_input(&format, file.string().c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0 ||
        (stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0)) < 0 || !decoder) {
        error = "cannot read the sound " + file.string();
    } else if (!(codec = avcodec_alloc_context3(decoder)) ||
               avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
               avcodec_open2(codec, decoder, nullptr) < 0 ||
               swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, SAMPLE_RATE, &codec->ch_layout,
                                   codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
               swr_init(swr) < 0) {
        error = "cannot decode the sound " + file.string();
    } else {
        std::vector<float> chunk;
        auto convert = [&](AVFrame* f) {
            // An upper bound that includes samples the resampler still holds, so the chunk is
            // trimmed to what was really converted. A null frame flushes that remainder.
            const int room = swr_get_out_samples(swr, f ? f->nb_samples : 0);
            if (room <= 0) return;
            chunk.resize(static_cast<std::size_t>(room) * 2);
            auto* dst = reinterpret_cast<std::uint8_t*>(chunk.data());
            const int got = swr_convert(swr, &dst, room, f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr,
                                        f ? f->nb_samples : 0);
            if (got > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + got * 2);
        };
        auto drain = [&] {
            while (avcodec_receive_frame(codec, frame) == 0) {
                convert(frame);
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            // Emptying the decoder after each packet leaves it ready to take the next; a packet it
            // rejects is skipped.
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) drain();
            av_packet_unref(packet);
        }
        // A null packet makes the decoder release its delayed frames; the resampler's tail must
        // come after them.
        avcodec_send_packet(codec, nullptr);
        drain();
        convert(nullptr);
        ok = true;
    }
    swr_free(&swr);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    return ok;
}

bool StorySound::addMusic(const std::filesystem::path& file, double gain, double fadeIn, double fadeOut,
                          std::string& error) {
    std::vector<float> music;
    if (!o_decode(file, music, error)) return false;
    const std::size_t frames = m_mix.size() / 2;
    const std::size_t have = music.size() / 2;
    for (std::size_t i = 0; i < frames && i < have; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // The fade-out ends with the shorter of track and music. With gain 0.6, a 2 s fade and an
        // end at 36 s, the gain at 35 s is 0.3.
        const double end = static_cast<double>(std::min(frames, have)) / SAMPLE_RATE;
        double g = gain;
        if (fadeIn > 0) g *= std::min(1.0, t / fadeIn);
        if (fadeOut > 0) g *= std::clamp((end - t) / fadeOut, 0.0, 1.0);
        m_mix[2 * i] += static_cast<float>(music[2 * i] * g);
        m_mix[2 * i + 1] += static_cast<float>(music[2 * i + 1] * g);
    }
    return true;
}

bool StorySound::addEffect(const std::filesystem::path& file, double atSeconds, double gain, std::string& error) {
    std::vector<float> effect;
    if (!o_decode(file, effect, error)) return false;
    // Doubling after the truncation keeps the start on a left sample: 0.5 s gives frame 22050,
    // index 44100.
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, atSeconds) * SAMPLE_RATE) * 2;
    for (std::size_t i = 0; i < effect.size() && start + i < m_mix.size(); ++i)
        m_mix[start + i] += static_cast<float>(effect[i] * gain);
    return true;
}

std::vector<float> StorySound::mix() const {
    std::vector<float> out(m_mix.size());
    // tanh keeps a crowd of explosions from clipping harshly.
    for (std::size_t i = 0; i < m_mix.size(); ++i) out[i] = static_cast<float>(std::tanh(m_mix[i]));
    return out;
}

}  // namespace videogen
