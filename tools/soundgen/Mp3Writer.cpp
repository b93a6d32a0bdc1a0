/*
 * Encodes planar float audio to MP3 and muxes it into a file, reporting any failure as text
 * instead of throwing. write sets up muxer, encoder, stream and file in the order the libraries
 * need, then cuts the audio into encoder frames. encode passes each frame on and writes whatever
 * packets come out, since an encoder may hold frames back. The libav objects sit in unique_ptrs,
 * so every early return frees them.
 */
#include "Mp3Writer.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
}

namespace morvi::soundgen {

namespace {

std::string avText(const char* what, int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return std::string(what) + ": " + buffer;
}

// avformat_free_context does not close the output file, so that comes first. pb is still null when
// setup fails before avio_open.
struct FormatCloser {
    void operator()(AVFormatContext* format) const {
        if (format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// Sends one frame (or the end, with none) and writes every packet it frees.
std::string encode(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVFrame* frame, AVPacket* packet) {
    // A null frame switches the encoder to draining; after that it takes no more frames.
    int code = avcodec_send_frame(codec, frame);
    if (code < 0) return avText("encoding", code);
    for (;;) {
        code = avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants another frame, EOF that it is fully drained. Both end
        // this call successfully.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return {};
        if (code < 0) return avText("encoding", code);
        // The muxer may have changed the stream's time base while writing the header, so the
        // encoder's timestamps are converted for every packet.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This takes over the packet's data and leaves the packet blank, ready for the next
        // receive.
        code = av_interleaved_write_frame(format, packet);
        if (code < 0) return avText("writing", code);
    }
}

}  // namespace

std::string Mp3Writer::write(const Audio& audio, int bitRate, int quality, const std::string& path) {
    // This setting holds for the whole process, not just for this file.
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MP3);
    if (!encoder) return "no MP3 encoder in libavcodec";

    AVFormatContext* rawFormat = nullptr;
    int code = avformat_alloc_output_context2(&rawFormat, nullptr, "mp3", path.c_str());
    if (code < 0) return avText("mp3 muxer", code);
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    // No version strings in the files: the same recipe gives the same bytes.
    format->flags |= AVFMT_FLAG_BITEXACT;

    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(encoder));
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = kSampleRate;
    codec->bit_rate = bitRate;
    codec->time_base = {1, kSampleRate};
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    codec->compression_level = quality;
    av_channel_layout_default(&codec->ch_layout, audio.channelCount());
    // Such a container wants the codec's header data apart from the packets, and the encoder has
    // to know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    code = avcodec_open2(codec.get(), encoder, nullptr);
    if (code < 0) return avText("opening the MP3 encoder", code);

    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    if (!stream) return "no stream";
    stream->time_base = {1, kSampleRate};
    // Copied after opening, because avcodec_open2 fills in fields such as the frame size and extra
    // data.
    code = avcodec_parameters_from_context(stream->codecpar, codec.get());
    if (code < 0) return avText("stream parameters", code);

    code = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (code < 0) return avText(path.c_str(), code);
    code = avformat_write_header(format.get(), nullptr);
    if (code < 0) return avText("writing the header", code);

    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    // 1152 samples is the length of an MPEG-1 Layer III frame, used if the encoder names no size.
    const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1152;
    // With 3000 samples and frames of 1152 the last one has 696. An encoder with this capability
    // gets just those; for another the frame keeps 1152 samples and the zero fill below pads it.
    const bool shortLast = (encoder->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
    const std::size_t total = audio.frames();
    for (std::size_t at = 0; at < total; at += frameSize) {
        const int count = static_cast<int>(std::min<std::size_t>(frameSize, total - at));
        frame->nb_samples = shortLast ? count : frameSize;
        frame->format = codec->sample_fmt;
        frame->sample_rate = kSampleRate;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        // The unref at the end of each round clears the buffers and the fields, so format, rate,
        // layout and size are set again before new buffers are allocated.
        code = av_frame_get_buffer(frame.get(), 0);
        if (code < 0) return avText("frame", code);
        for (int c = 0; c < audio.channelCount(); ++c) {
            float* out = reinterpret_cast<float*>(frame->data[c]);
            std::fill(out, out + frame->nb_samples, 0.0f);
            std::copy_n(audio.channels[c].data() + at, count, out);
        }
        // The time base is one sample, so the sample position is the timestamp.
        frame->pts = static_cast<std::int64_t>(at);
        std::string failure = encode(codec.get(), format.get(), stream, frame.get(), packet.get());
        av_frame_unref(frame.get());
        if (!failure.empty()) return failure;
    }
    // The encoder still holds delayed samples; without this flush the end of the sound would be
    // missing.
    std::string failure = encode(codec.get(), format.get(), stream, nullptr, packet.get());
    if (!failure.empty()) return failure;
    // The trailer has to follow the last packet, as the muxer completes the file's header data
    // here.
    code = av_write_trailer(format.get());
    if (code < 0) return avText("writing the trailer", code);
    return {};
}

}  // namespace morvi::soundgen
