/*
 * Encodes a run of RGBA pictures and a ready stereo track into one MP4 through FFmpeg. The calls
 * go open, then addFrame for each picture in order, then finish. The picture count is the clock:
 * addFrame converts and sends a picture, then lets the sound catch up to that picture's end, so
 * the two streams advance together in the file. Both encoders hand their packets to the muxer
 * through Av::send, and Av owns the FFmpeg objects whichever step the work stops at.
 */
#include "videogen/StoryEncoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace videogen {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Holds the FFmpeg state for one output file. The pointers start null and open fills them one by
// one, so the destructor can clean up after an open that stopped halfway.
struct StoryEncoder::Av {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* samples = nullptr;
    AVPacket* packet = nullptr;
    std::vector<float> sound;
    std::int64_t soundWritten = 0;  // samples per channel
    std::int64_t frames = 0;
    int width = 0, height = 0, fps = 25;
    bool headerWritten = false;

    // The order matters: the trailer still needs the open file, and closing the file needs format,
    // which is freed after it. headerWritten keeps the trailer from being written when no header
    // went out, or a second time after finish.
    ~Av() {
        if (format && headerWritten) av_write_trailer(format);
        if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_frame_free(&samples);
        av_packet_free(&packet);
    }

    // Sends one frame (null: the tail) and writes what comes out.
    bool send(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string& error) {
        int rc = avcodec_send_frame(codec, frame);
        if (rc < 0) {
            error = "encoding failed: " + avError(rc);
            return false;
        }
        // One frame in may give no packet or several, as encoders hold frames back. EAGAIN means
        // that more input is wanted, EOF that the tail is out; both end the loop normally.
        while ((rc = avcodec_receive_packet(codec, packet)) == 0) {
            // The muxer may choose its own stream time base when the header is written. At 25 fps,
            // with a stream base of 1/12800, picture 1 goes from time 1 to 512.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0) {
                error = "writing failed: " + avError(rc);
                return false;
            }
        }
        return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
    }
};

StoryEncoder::StoryEncoder() : m_av(std::make_unique<Av>()) {}
// Defined here because the unique_ptr needs the complete Av to delete it.
StoryEncoder::~StoryEncoder() = default;

// Call it once per object. After a failure the object is good only for destruction, which frees
// whatever was already made.
bool StoryEncoder::open(const std::filesystem::path& file, int width, int height, int fps, std::vector<float> sound,
                        std::string& error) {
    Av& av = *m_av;
    av.width = width;
    av.height = height;
    av.fps = fps;
    av.sound = std::move(sound);
    int rc = avformat_alloc_output_context2(&av.format, nullptr, "mp4", file.string().c_str());
    if (rc < 0 || !av.format) {
        error = "no MP4 writer: " + avError(rc);
        return false;
    }
    const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!h264 || !aac) {
        error = "this FFmpeg has no H.264 or AAC encoder";
        return false;
    }
    av.video = avcodec_alloc_context3(h264);
    av.video->width = width;
    av.video->height = height;
    av.video->time_base = AVRational{1, fps};
    av.video->framerate = AVRational{fps, 1};
    av.video->pix_fmt = AV_PIX_FMT_YUV420P;
    av.video->gop_size = fps * 2;
    av.video->thread_count = 3;
    av_opt_set(av.video->priv_data, "preset", "veryfast", 0);
    av_opt_set(av.video->priv_data, "crf", "23", 0);
    // MP4 keeps the codec setup data in the file header rather than in the packets. The flag must
    // be set before avcodec_open2, and the stream parameters copied after it, when that data
    // exists.
    if (av.format->oformat->flags & AVFMT_GLOBALHEADER) av.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(av.video, h264, nullptr)) < 0) {
        error = "cannot start the picture encoder: " + avError(rc);
        return false;
    }
    av.audio = avcodec_alloc_context3(aac);
    av.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av.audio->sample_rate = SAMPLE_RATE;
    av.audio->bit_rate = 128000;
    av.audio->time_base = AVRational{1, SAMPLE_RATE};
    av_channel_layout_default(&av.audio->ch_layout, 2);
    if (av.format->oformat->flags & AVFMT_GLOBALHEADER) av.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(av.audio, aac, nullptr)) < 0) {
        error = "cannot start the sound encoder: " + avError(rc);
        return false;
    }
    av.videoStream = avformat_new_stream(av.format, nullptr);
    av.audioStream = avformat_new_stream(av.format, nullptr);
    avcodec_parameters_from_context(av.videoStream->codecpar, av.video);
    avcodec_parameters_from_context(av.audioStream->codecpar, av.audio);
    av.videoStream->time_base = av.video->time_base;
    av.audioStream->time_base = av.audio->time_base;
    if ((rc = avio_open(&av.format->pb, file.string().c_str(), AVIO_FLAG_WRITE)) < 0) {
        error = "cannot write " + file.string() + ": " + avError(rc);
        return false;
    }
    if ((rc = avformat_write_header(av.format, nullptr)) < 0) {
        error = "cannot write the header: " + avError(rc);
        return false;
    }
    av.headerWritten = true;
    av.sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                            nullptr, nullptr);
    av.picture = av_frame_alloc();
    av.picture->format = AV_PIX_FMT_YUV420P;
    av.picture->width = width;
    av.picture->height = height;
    av.samples = av_frame_alloc();
    av.samples->format = AV_SAMPLE_FMT_FLTP;
    av.samples->sample_rate = SAMPLE_RATE;
    // The encoder sets its block length when opened; 0 means that it takes blocks of any length,
    // and 1024 is used.
    av.samples->nb_samples = av.audio->frame_size > 0 ? av.audio->frame_size : 1024;
    av_channel_layout_copy(&av.samples->ch_layout, &av.audio->ch_layout);
    av.packet = av_packet_alloc();
    if (!av.sws || av_frame_get_buffer(av.picture, 0) < 0 || av_frame_get_buffer(av.samples, 0) < 0) {
        error = "out of memory";
        return false;
    }
    return true;
}

// Sends whole blocks until the given position, in samples per channel, is covered, so the sound
// may run ahead by less than one block. At 25 fps with blocks of 1024, the first picture asks for
// 1764 samples and gets two blocks, 2048; the second asks for 3528 and gets two more. Sound that
// ends inside a block is filled up with silence.
bool StoryEncoder::o_writeAudioUpTo(std::int64_t sample, std::string& error) {
    Av& av = *m_av;
    const std::int64_t total = static_cast<std::int64_t>(av.sound.size() / 2);
    sample = std::min(sample, total);
    while (av.soundWritten < sample) {
        // The encoder may still hold a reference to the last block's buffer; without this, new
        // samples could overwrite sound not yet encoded.
        if (av_frame_make_writable(av.samples) < 0) {
            error = "out of memory";
            return false;
        }
        auto* left = reinterpret_cast<float*>(av.samples->data[0]);
        auto* right = reinterpret_cast<float*>(av.samples->data[1]);
        const int n = av.samples->nb_samples;
        for (int i = 0; i < n; ++i) {
            const std::int64_t at = av.soundWritten + i;
            left[i] = at < total ? av.sound[static_cast<std::size_t>(2 * at)] : 0.f;
            right[i] = at < total ? av.sound[static_cast<std::size_t>(2 * at + 1)] : 0.f;
        }
        av.samples->pts = av.soundWritten;
        av.soundWritten += n;
        if (!av.send(av.audio, av.audioStream, av.samples, error)) return false;
    }
    return true;
}

bool StoryEncoder::addFrame(const morvi::platform::Picture& picture, std::string& error) {
    Av& av = *m_av;
    if (picture.width != av.width || picture.height != av.height || !picture.valid()) {
        error = "a picture of the wrong size";
        return false;
    }
    if (av_frame_make_writable(av.picture) < 0) {
        error = "out of memory";
        return false;
    }
    const std::uint8_t* src[1] = {picture.rgba.data()};
    const int stride[1] = {picture.width * 4};
    sws_scale(av.sws, src, stride, 0, av.height, av.picture->data, av.picture->linesize);
    // The time stamp counts in units of 1/fps. After the increment, frames is the number of
    // pictures sent, so the sound target below is the end of this picture, not its start.
    av.picture->pts = av.frames++;
    if (!av.send(av.video, av.videoStream, av.picture, error)) return false;
    return o_writeAudioUpTo(av.frames * SAMPLE_RATE / av.fps, error);
}

bool StoryEncoder::finish(std::string& error) {
    Av& av = *m_av;
    // The sound has to be brought up to date before the null frames below, since an encoder takes
    // no more input once it is draining.
    if (!o_writeAudioUpTo(av.frames * SAMPLE_RATE / av.fps, error)) return false;
    if (!av.send(av.video, av.videoStream, nullptr, error)) return false;
    if (!av.send(av.audio, av.audioStream, nullptr, error)) return false;
    const int rc = av_write_trailer(av.format);
    // Cleared even when the trailer failed, so that the destructor does not write it again.
    av.headerWritten = false;
    if (rc < 0) {
        error = "cannot finish the file: " + avError(rc);
        return false;
    }
    return true;
}

}  // namespace videogen
