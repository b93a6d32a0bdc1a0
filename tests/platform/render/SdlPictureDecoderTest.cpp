// Picture files into straight-alpha RGBA: PNGs built byte by byte in every
// colour type the atlases and pictures could use, so that both the direct
// RGBA path and the converted one are read back pixel for pixel.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An 8-bit PNG of the given colour type; rows are raw samples, unfiltered.
Bytes png(std::int32_t width, std::uint8_t colourType, const std::vector<Bytes>& rows) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(rows.size()));
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    chunk(out, "IHDR", header);
    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), row.begin(), row.end());
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    EXPECT_EQ(compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    packed.resize(packedSize);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

struct DecodeCase {
    std::string name;
    std::int32_t width;
    std::uint8_t colourType;
    std::vector<Bytes> rows;
    Bytes expected;  // RGBA, top row first
};

class SdlPictureDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SdlPictureDecoderTest, DecodesToStraightRgba) {
    const DecodeCase& c = GetParam();
    const Bytes file = png(c.width, c.colourType, c.rows);
    std::string error;
    const auto picture = SdlPictureDecoder().decode(file.data(), file.size(), error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, static_cast<std::int32_t>(c.rows.size()));
    ASSERT_TRUE(picture->valid());
    EXPECT_EQ(picture->rgba, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ColourTypes, SdlPictureDecoderTest,
    ::testing::Values(
        // Colour under zero alpha stays: the texture page premultiplies it away.
        DecodeCase{"Rgba", 2, 6, {{10, 20, 30, 0, 200, 100, 50, 128}, {1, 2, 3, 255, 255, 255, 255, 7}},
                   {10, 20, 30, 0, 200, 100, 50, 128, 1, 2, 3, 255, 255, 255, 255, 7}},
        // An odd width: rows that are not a multiple of eight bytes wide.
        DecodeCase{"RgbaOddWidth", 3, 6, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        DecodeCase{"Rgb", 3, 2, {{10, 20, 30, 40, 50, 60, 70, 80, 90}},
                   {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255}},
        DecodeCase{"Grey", 1, 0, {{77}, {0}}, {77, 77, 77, 255, 0, 0, 0, 255}},
        DecodeCase{"GreyAlpha", 2, 4, {{77, 0, 200, 99}}, {77, 77, 77, 0, 200, 200, 200, 99}}),
    [](const auto& info) { return info.param.name; });

TEST(SdlPictureDecoderFailureTest, BytesThatAreNoPictureGiveAReason) {
    const Bytes cases[] = {{}, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}};
    for (const Bytes& bytes : cases) {
        std::string error;
        EXPECT_FALSE(SdlPictureDecoder().decode(bytes.data(), bytes.size(), error));
        EXPECT_FALSE(error.empty());
    }
    // A PNG cut off inside its pixel data.
    Bytes cut = png(2, 6, {{1, 2, 3, 4, 5, 6, 7, 8}});
    cut.resize(cut.size() - 20);
    std::string error;
    EXPECT_FALSE(SdlPictureDecoder().decode(cut.data(), cut.size(), error));
}

// A GPU whose textures stop at 16 pixels a side.
class SmallGpu : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    int maxTextureSide() const override { return 16; }
};

TEST(SdlPictureDecoderFailureTest, PicturesLargerThanATextureAreRefusedBeforeDecoding) {
    // Only the header is true: 60000 x 60000 would be 14 GB of pixels.
    Bytes huge = png(1, 6, {{1, 2, 3, 4}});
    const Bytes declared = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};
    std::copy(declared.begin(), declared.end(), huge.begin() + 16);
    std::string error;
    EXPECT_FALSE(SdlPictureDecoder().decode(huge.data(), huge.size(), error));
    EXPECT_EQ(error, "declares 60000 x 60000 pixels, more than the 8192 x 8192 a picture may have");

    const Bytes row8192(8192 * 4, 9), row8193(8193 * 4, 9);
    const Bytes widest = png(8192, 6, {row8192});
    EXPECT_TRUE(SdlPictureDecoder().decode(widest.data(), widest.size(), error));
    const Bytes wide = png(8193, 6, {row8193});
    EXPECT_FALSE(SdlPictureDecoder().decode(wide.data(), wide.size(), error));

    HeadlessRuntime rt;
    SmallGpu gpu(rt.stage());
    const Bytes fits = png(16, 6, {Bytes(16 * 4, 1)}), over = png(17, 6, {Bytes(17 * 4, 1)});
    EXPECT_TRUE(SdlPictureDecoder(&gpu).decode(fits.data(), fits.size(), error));
    EXPECT_FALSE(SdlPictureDecoder(&gpu).decode(over.data(), over.size(), error));
    EXPECT_EQ(error, "declares 17 x 1 pixels, more than the 16 x 16 a picture may have");
}

}  // namespace
}  // namespace morvi::platform
