/*
 * Compresses generated data and inflates it again, then damages the packed bytes in different
 * places to see that inflate reports failure instead of returning partial data. The second
 * argument of inflate caps the output size, and the last test probes that limit from both sides.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/data/Zlib.h"

using morvi::platform::ByteArray;
using morvi::platform::Zlib;

namespace {
// The data alternates in blocks of 512 bytes, starting with a run of 'a': 1000 bytes are 512
// letters and 488 of noise. The fixed seed gives the same bytes on each run.
ByteArray sample(std::size_t size) {
    ByteArray b(size);
    std::mt19937 rng(5);
    // Half noise, half runs: some compression, some not.
    for (std::size_t i = 0; i < size; ++i) b[i] = (i / 512) % 2 ? static_cast<std::uint8_t>(rng()) : 'a';
    return b;
}
}  // namespace

TEST(Zlib, RoundTripsWholeStreams) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const ByteArray original = sample(size);
        const auto packed = Zlib::compress(original);
        ASSERT_TRUE(packed);
        // Two header bytes and the four of the closing Adler-32 checksum are the least a stream
        // can have, even for empty input.
        ASSERT_GE(packed->size(), 6u);
        EXPECT_EQ((*packed)[0], 0x78);  // RFC 1950 header: deflate, 32 KiB window
        EXPECT_EQ((((*packed)[0] << 8) | (*packed)[1]) % 31, 0);
        const auto back = Zlib::inflate(*packed, size);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, original);
    }
}

TEST(Zlib, DamagedStreamsFail) {
    const ByteArray original = sample(20000);
    const ByteArray packed = *Zlib::compress(original);

    ByteArray flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    // The cap here is far above 20000 bytes, so it cannot be the reason for the failure.
    EXPECT_FALSE(Zlib::inflate(flipped, 1 << 20));

    ByteArray badChecksum = packed;
    // The data still decodes in full; only the comparison with the stored checksum can notice
    // this.
    badChecksum.back() ^= 1;
    EXPECT_FALSE(Zlib::inflate(badChecksum, 1 << 20));

    ByteArray badHeader = packed;
    // Flipping the lowest bit moves the 16-bit header value by one, so it no longer divides by 31.
    badHeader[1] ^= 1;
    EXPECT_FALSE(Zlib::inflate(badHeader, 1 << 20));

    ByteArray trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(Zlib::inflate(trailing, 1 << 20));

    // The cuts leave nothing, half a header, a header alone, half the stream, and all but the last
    // checksum byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{2}, packed.size() / 2, packed.size() - 1}) {
        EXPECT_FALSE(Zlib::inflate(std::span<const std::uint8_t>(packed.data(), cut), 1 << 20)) << cut;
    }
}

TEST(Zlib, InflateStopsAtTheSizeCap) {
    const ByteArray zeros(1 << 20, 0);
    const ByteArray packed = *Zlib::compress(zeros);
    EXPECT_LT(packed.size(), 2000u);
    EXPECT_TRUE(Zlib::inflate(packed, zeros.size()));
    // The cap is inclusive: 1048576 bytes pass with a cap of 1048576 and fail with one less.
    EXPECT_FALSE(Zlib::inflate(packed, zeros.size() - 1));
    EXPECT_FALSE(Zlib::inflate(packed, 0));
}
