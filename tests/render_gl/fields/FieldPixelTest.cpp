// Styled text fields and number fields drawn offscreen: where their pictures
// land, what the presets' filters put around the letters, wrapping and
// centring, and text that keeps its size at every text scale. Each scene is
// also compared with its reference picture.

#include <algorithm>
#include <cstdlib>

#include "../PixelScene.h"
#include "FieldTestEnv.h"

using namespace morvi;
using namespace morvi::fonts;
using platform::Picture;

namespace {

// The box of pixels that differ from the background by more than a little.
struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Ink inkIn(const Picture& p, int x0, int y0, int x1, int y1, std::uint32_t background) {
    Ink ink;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
            const std::uint8_t* px = p.at(x, y);
            int off = 0;
            for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(px[c] - int((background >> (16 - 8 * c)) & 0xFF)));
            if (off <= 40) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (ink.top < 0) ink.top = y;
            ink.right = std::max(ink.right, x);
            ink.bottom = y;
        }
    return ink;
}

// How many pixels of the rectangle are close to the colour.
int countNear(const Picture& p, int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* px = p.at(x, y);
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(px[c] - int((rgb >> (16 - 8 * c)) & 0xFF)) <= tolerance;
            n += near;
        }
    return n;
}

class FieldPixels : public platform::test::PixelScene {
protected:
    // The presets on this scene's registry, at the given text scale.
    bool openWithFonts(int width, int height, std::uint32_t background, double textScale = 1) {
        open(width, height, background);
        if (IsSkipped()) return false;
        foundation::Constants::_TEXT_SCALE = textScale;
        foundation::Constants::_TEXT_NUMBER_SCALE = textScale;
        MTextFieldManager::CURRENT_FONT = MTextFieldManager::_WALIBI_HOLAND;
        GFont::_init(true, engine, renderer().textures(), platform::test::shippedFonts());
        return true;
    }

    template <class Field>
    Field* place(Field* f, double x, double y) {
        renderer().root().addChild(*f);
        f->x(x);
        f->y(y);
        return f;
    }

    // At text scale 1 on whole pixels a field's picture lies on the screen as
    // it is, over the background.
    void expectPictureAt(const Picture& screen, const MTextField& f, std::uint32_t background) {
        const platform::TexturePage& page = *f.texture()->page();
        const int x0 = static_cast<int>(f.x()), y0 = static_cast<int>(f.Node::y());
        std::size_t off = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const std::uint8_t* t = page.pixels().data() + (static_cast<std::size_t>(y) * page.width() + x) * 4;
                const std::uint8_t* s = screen.at(x0 + x, y0 + y);
                for (int c = 0; c < 3; ++c) {
                    const int bg = (background >> (16 - 8 * c)) & 0xFF;
                    const int want = t[c] + bg * (255 - t[3]) / 255;
                    off += std::abs(s[c] - want) > TOLERANCE;
                }
            }
        EXPECT_EQ(off, 0u) << "the picture is not where the field is";
        // Around it, the background.
        expectPixel(screen, x0 - 1, y0 + page.height() / 2, background << 8 | 0xFF);
        expectPixel(screen, x0 + page.width(), y0 + page.height() / 2, background << 8 | 0xFF);
    }
    platform::TtfTextEngine engine{test::deviceFontOnly()};
};

constexpr std::uint32_t SEA = 0x2E6DA4;

}  // namespace

TEST_F(FieldPixels, StrokeGoldAndRedPresets) {
    if (!openWithFonts(300, 110, SEA)) return;
    MTextField* solid = place(GFont::_getFontMorviSolid(34), 10, 8);
    solid->_setText("Morvi");
    MTextField* gold = place(GFont::_getFontMorviYellow(34), 10, 58);
    gold->_setText("Gold");
    MTextField* red = place(GFont::_getFontMorviRed(34), 150, 58);
    red->_setText("Red");
    const Picture p = draw();

    expectPictureAt(p, *solid, SEA);
    expectPictureAt(p, *gold, SEA);
    const auto region = [](const MTextField& f) {
        const auto& t = *f.texture();
        return std::array<int, 4>{int(f.x()), int(f.Node::y()), int(f.x()) + t.region().width,
                                  int(f.Node::y()) + t.region().height};
    };
    // White letters in a black outline; the shadow falls down and right.
    const auto s = region(*solid);
    EXPECT_GT(countNear(p, s[0], s[1], s[2], s[3], 0xFFFFFF, 8), 150);
    EXPECT_GT(countNear(p, s[0], s[1], s[2], s[3], 0x000000, 24), 150);
    const Ink solidInk = inkIn(p, s[0], s[1], s[2], s[3], SEA);
    EXPECT_GT(solidInk.bottom - s[1], s[3] - 1 - solidInk.bottom - 1);
    // Yellow letters glowing gold from their edges in, lighter at the core;
    // red ones glowing dark red, lighter at the core.
    const auto g = region(*gold);
    EXPECT_GT(countNear(p, g[0], g[1], g[2], g[3], 0xFFCC00, 24), 300);
    EXPECT_GT(countNear(p, g[0], g[1], g[2], g[3], 0xF8E400, 12), 10);
    EXPECT_GT(countNear(p, g[0], g[1], g[2], g[3], 0x000000, 24), 100);
    const auto r = region(*red);
    EXPECT_GT(countNear(p, r[0], r[1], r[2], r[3], 0xBE0000, 24), 300);
    EXPECT_GT(countNear(p, r[0], r[1], r[2], r[3], 0xD82818, 24), 10);
    EXPECT_EQ(countNear(p, r[0], r[1], r[2], r[3], 0xFFCC00, 60), 0);
    expectMatchesReference(p, "fields_presets");
}

TEST_F(FieldPixels, WrappedLinesCentredInTheSetWidth) {
    if (!openWithFonts(220, 130, SEA)) return;
    MTextField* f = place(GFont::_getFontMorviSolid(20), 10, 6);
    f->_width(200);
    f->_alignC();
    f->_setText("Tap the fish that frees the most<br>Go");
    ASSERT_EQ(f->texture()->region().width, 200);
    const Picture p = draw();
    const int bottom = int(f->Node::y()) + f->texture()->region().height;
    ASSERT_LE(bottom, 130);
    // Lines are bands of white letters (their outlines touch), each centred
    // on the field's middle.
    const auto whiteIn = [&p](int y0, int y1) {
        Ink ink;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (countNear(p, x, y, x + 1, y + 1, 0xFFFFFF, 30) == 0) continue;
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (ink.top < 0) ink.top = y;
                ink.right = std::max(ink.right, x);
                ink.bottom = y;
            }
        return ink;
    };
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < bottom; ++y) {
        if (whiteIn(y, y + 1).left < 0) continue;
        if (bands.empty() || bands.back().second != y - 1) bands.push_back({y, y});
        else bands.back().second = y;
    }
    ASSERT_GE(bands.size(), 3u) << "the long line wraps at least once, and the break adds one";
    for (const auto& [top, end] : bands) {
        SCOPED_TRACE(top);
        const Ink line = whiteIn(top, end + 1);
        EXPECT_GE(line.left, 10);
        EXPECT_LE(line.right, 209);
        EXPECT_NEAR((line.left + line.right) / 2.0, 10 + 100, 3);
    }
    EXPECT_LT(whiteIn(bands.back().first, bands.back().second + 1).width(), 40);  // "Go" 
    expectMatchesReference(p, "fields_wrapped_centred");
}

TEST_F(FieldPixels, TextKeepsItsSizeAtEveryTextScale) {
    if (!openWithFonts(240, 70, SEA)) return;
    MTextField* one = place(GFont::_getFontMorviSolid(28), 10, 10);
    one->_setText("Size 28");
    foundation::Constants::_TEXT_SCALE = 2;
    MTextField* two = place(GFont::_getFontMorviSolid(28), 125, 10);
    two->_setText("Size 28");
    EXPECT_EQ(two->size(), 56);
    const Picture p = draw();
    const Ink a = inkIn(p, 0, 0, 120, 70, SEA);
    const Ink b = inkIn(p, 120, 0, 240, 70, SEA);
    ASSERT_GE(a.left, 0);
    ASSERT_GE(b.left, 0);
    EXPECT_NEAR(a.height(), b.height(), 3);
    EXPECT_NEAR(a.width(), b.width(), 4);
    EXPECT_NEAR(a.top - 10, b.top - 10, 2);
    expectMatchesReference(p, "fields_text_scale");
}

TEST_F(FieldPixels, NumberFieldDigitsRightAligned) {
    if (!openWithFonts(200, 60, SEA, 2)) return;
    MNumberField* coins = place(GFont::_getFontMorviNumberYellow(24, 5), 190, 6);
    coins->_align = "right";
    coins->_padding = -6;
    coins->_value("1250");
    MNumberField* left = place(GFont::_getFontMorviNumber(18, 4), 8, 10);
    left->_value("42");
    const Picture p = draw();
    const Ink digits = inkIn(p, 100, 0, 200, 60, SEA);
    ASSERT_GE(digits.left, 0);
    // The last cell with its padding ends at the field's x: the cell itself
    // reaches 6 atlas pixels (3 design pixels) further.
    EXPECT_LE(digits.right, 190 + 3);
    EXPECT_GE(digits.right, 180);
    EXPECT_GT(countNear(p, digits.left, digits.top, digits.right + 1, digits.bottom + 1, 0xFFCC00, 30), 100);
    const Ink small = inkIn(p, 0, 0, 100, 60, SEA);
    EXPECT_GE(small.left, 8);
    EXPECT_LT(small.left, 20);
    EXPECT_GT(countNear(p, small.left, small.top, small.right + 1, small.bottom + 1, 0xFFFFFF, 10), 20);
    expectMatchesReference(p, "fields_numbers");
}
