/*
 * Runs zlib's streaming calls over input held in memory, with a fixed buffer that is emptied into
 * the result after each call. An outer loop hands over input and an inner loop drains output until
 * zlib leaves room in the buffer. Both directions count only Z_STREAM_END as success.
 */
#include "platform/data/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace morvi::platform {

namespace {
constexpr std::size_t BUFFER_SIZE = 64 * 1024;

// zlib counts in uInt: feeds the input in chunks it can count.
void feed(z_stream& zs, const std::uint8_t*& next, std::size_t& left) {
    // Input that zlib has not yet used must not be replaced. With a 32-bit uInt, 5,000,000,000
    // bytes go in as 4,294,967,295 and then 705,032,705.
    if (zs.avail_in != 0 || left == 0) return;
    const std::size_t part = std::min<std::size_t>(left, std::numeric_limits<uInt>::max());
    zs.next_in = const_cast<Bytef*>(next);
    zs.avail_in = static_cast<uInt>(part);
    next += part;
    left -= part;
}
}  // namespace

std::optional<ByteArray> Zlib::compress(std::span<const std::uint8_t> bytes) {
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK) return std::nullopt;
    ByteArray out;
    std::array<std::uint8_t, BUFFER_SIZE> buffer;
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    int status = Z_OK;
    int flush = Z_NO_FLUSH;
    do {
        feed(zs, next, left);
        // Z_FINISH goes with the last part, so empty input gets it at once and still yields a
        // valid stream.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buffer.data();
            zs.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&zs, flush);
            if (status == Z_STREAM_ERROR) break;
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (status != Z_STREAM_ERROR && flush != Z_FINISH);
    deflateEnd(&zs);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<ByteArray> Zlib::inflate(std::span<const std::uint8_t> stream, std::size_t maxOutput) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    ByteArray out;
    std::array<std::uint8_t, BUFFER_SIZE> buffer;
    const std::uint8_t* next = stream.data();
    std::size_t left = stream.size();
    int status = Z_OK;
    bool failed = false;
    do {
        feed(zs, next, left);
        do {
            zs.next_out = buffer.data();
            zs.avail_out = static_cast<uInt>(buffer.size());
            // The leading colons pick zlib's function; the bare name would find this method.
            status = ::inflate(&zs, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible; if the input has run out, the
            // loop ends and the stream counts as cut short.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                failed = true;
                break;
            }
            const std::size_t have = buffer.size() - zs.avail_out;
            // out never exceeds maxOutput, so the subtraction cannot wrap. With a cap of 100 and
            // 90 held, 10 more pass and 11 fail.
            if (have > maxOutput - out.size()) {
                failed = true;
                break;
            }
            out.insert(out.end(), buffer.data(), buffer.data() + have);
        } while (zs.avail_out == 0 && status != Z_STREAM_END);
    } while (!failed && status != Z_STREAM_END && (zs.avail_in > 0 || left > 0));
    // Whole: the stream ended, and exactly at the end of the input.
    const bool whole = !failed && status == Z_STREAM_END && zs.avail_in == 0 && left == 0;
    inflateEnd(&zs);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace morvi::platform
