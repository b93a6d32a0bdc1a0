// Layout, measuring and drawing in the game's fonts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "TextTestFonts.h"
#include "platform/render/SdlPngFile.h"
#include "platform/text/BitmapFilters.h"
#include "platform/text/Utf8.h"

using namespace morvi::platform;
using namespace morvi::platform::test;

namespace {

// googletest builds a new fixture for each test, so every test starts with its own engine and
// nothing an earlier one loaded can affect it. gameFonts() does not report a failed registration;
// GameFontsCoverTheirLanguages checks that the families are there.
class TextEngine : public ::testing::Test {
protected:
    TtfTextEngine engine{gameFonts()};

    // Width on one unwrapped line, with blanks at the end counted. The tests add up expected
    // positions from it, so it must go through the same layout code as the text under test.
    double widthOf(const std::string& text, const TextStyle& s) { return engine.layoutPlain(text, s, {}).width; }

    // The text is read as markup here, while widthOf takes it as plain text; the two agree only
    // for text without markup characters.
    TextLayout wrapped(const std::string& markup, const TextStyle& s, double width,
                       TextAlign align = TextAlign::Left) {
        TextLayoutOptions o;
        o.wrapWidth = width;
        o.align = align;
        return engine.layoutMarkup(markup, s, o);
    }
};

// Blanks are not pieces, so the words of a line come out joined without gaps. That suits lines
// holding one word or part of one.
std::string lineText(const TextLayout& layout, std::size_t line) {
    std::string out;
    for (const TextPiece& p : layout.pieces)
        if (p.line == line) out += p.text;
    return out;
}

// Rows [top, bottom] and columns [left, right] holding ink; all -1 when none.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
};
Ink inkOf(const TextBitmap& b) {
    Ink ink;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Pixels less than half opaque are skipped, so that faint smoothed edges do not move
            // the bounds by a pixel.
            if (b.at(x, y)[3] < 128) continue;
            if (ink.top < 0) ink.top = y;
            // Rows are visited from the top, so the last one with ink is the bottom. Columns start
            // over in every row and need min and max instead.
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

const TextStyle WALIBI = style("walibi-holland", 24, true);

}  // namespace

TEST_F(TextEngine, NaturalWidthAddsWordsAndBlanks) {
    const TextLayout layout = engine.layoutPlain("Hello world", WALIBI, {});
    ASSERT_EQ(layout.lines.size(), 1u);
    // The two words are the pieces; the blank shows only as the gap before the second one.
    ASSERT_EQ(layout.pieces.size(), 2u);
    const double hello = widthOf("Hello", WALIBI);
    const double blank = widthOf(" ", WALIBI);
    EXPECT_GT(blank, 0);
    // The exact comparison holds because words and blanks are measured separately and added up;
    // kerning across the blank would break the sum.
    EXPECT_EQ(layout.pieces[1].x, hello + blank);
    EXPECT_EQ(layout.width, hello + blank + widthOf("world", WALIBI));
    const TextLine& line = layout.lines[0];
    EXPECT_GT(line.ascent, 15);
    EXPECT_GT(line.descent, 0);
    EXPECT_EQ(layout.height, line.ascent + line.descent);
}

TEST_F(TextEngine, WordsWrapGreedily) {
    const std::string text = "one two three four five six seven eight nine ten";
    const double wrap = 150;
    const TextLayout layout = wrapped(text, WALIBI, wrap);
    ASSERT_GE(layout.lines.size(), 3u);
    std::string words;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        SCOPED_TRACE(i);
        const TextLine& line = layout.lines[i];
        EXPECT_LE(line.width, wrap);
        EXPECT_EQ(line.x, 0);
        if (i > 0) {
            // With no leading set, a line begins exactly where the one above it ends.
            EXPECT_EQ(line.y, layout.lines[i - 1].y + layout.lines[i - 1].height());
            // The first word of this line did not fit on the one before.
            std::string first;
            for (const TextPiece& p : layout.pieces)
                if (p.line == i) {
                    first = p.text;
                    break;
                }
            // This is what makes the wrapping greedy: the line above, one blank and this word
            // together are wider than the wrap width, so the word could not have stayed up there.
            EXPECT_GT(layout.lines[i - 1].width + widthOf(" ", WALIBI) + widthOf(first, WALIBI), wrap);
        }
        for (const TextPiece& p : layout.pieces)
            if (p.line == i) words += (words.empty() ? "" : " ") + p.text;
    }
    // Joining the pieces with single blanks restores the text only if no word was lost, repeated
    // or cut.
    EXPECT_EQ(words, text);
    // The same text without a wrap width stays on one line.
    EXPECT_EQ(engine.layoutPlain(text, WALIBI, {}).lines.size(), 1u);
}

TEST_F(TextEngine, WordWiderThanTheLineIsCutBetweenCharacters) {
    const std::string word = "Supercalifragilistic";
    // No character fits in a width of 1, yet each line must take one or the layout would never get
    // to the end. The width check is therefore left out for that case.
    for (const double wrap : {60.0, 1.0}) {
        SCOPED_TRACE(wrap);
        const TextLayout layout = wrapped("a " + word, WALIBI, wrap);
        std::string joined;
        for (std::size_t i = 1; i < layout.lines.size(); ++i) {
            if (wrap > 1) {
                EXPECT_LE(layout.lines[i].width, wrap);
            }
            joined += lineText(layout, i);
        }
        EXPECT_EQ(lineText(layout, 0), "a");
        EXPECT_EQ(joined, word);
        if (wrap == 1) {
            // The word has 20 characters, so with the line for "a" there are 21 lines.
            EXPECT_EQ(layout.lines.size(), word.size() + 1);  // a character a line
        }
    }
    // An unbroken text of thousands of characters, lines holding hundreds each.
    std::string longWord;
    for (int i = 0; i < 300; ++i) longWord += "abcdefghij";
    const TextLayout layout = wrapped(longWord, style("troika", 10), 1500);
    ASSERT_GE(layout.lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, 1500);
        joined += lineText(layout, i);
    }
    EXPECT_EQ(joined, longWord);
    EXPECT_GT(lineText(layout, 0).size(), 300u);
    EXPECT_GT(layout.lines[0].width, 1400);
}

TEST_F(TextEngine, AlignmentInTheWrapWidth) {
    const double w = widthOf("short", WALIBI);
    // Expected starts within 300 pixels: a word 60 wide would begin at 120 when centred and at 240
    // when set right. A justified single line begins at 0 and, by the width check below, is not
    // stretched.
    const struct {
        TextAlign align;
        double x;
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, (300 - w) / 2}, {TextAlign::Right, 300 - w},
                 {TextAlign::Justify, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const TextLayout layout = wrapped("short", WALIBI, 300, c.align);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(layout.lines[0].x, c.x);
        // A piece's x already contains the offset of its line, so it must not be added again when
        // placing the piece.
        EXPECT_DOUBLE_EQ(layout.pieces[0].x, c.x);
        // The layout reports the width of the text, not the wrap width it was aligned in. Code
        // that sizes a bitmap for aligned text has to allow for that.
        EXPECT_EQ(layout.width, w);
    }
}

TEST_F(TextEngine, AlignmentAtNaturalWidthFollowsTheWidestLine) {
    // No wrap width is set, so the widest line takes its place: that line stays at 0 and the
    // shorter one moves within its width.
    TextLayoutOptions o;
    o.align = TextAlign::Center;
    const TextLayout centred = engine.layoutMarkup("a<br>a much wider line", WALIBI, o);
    ASSERT_EQ(centred.lines.size(), 2u);
    EXPECT_EQ(centred.width, centred.lines[1].width);
    EXPECT_EQ(centred.lines[1].x, 0);
    EXPECT_DOUBLE_EQ(centred.lines[0].x, (centred.width - centred.lines[0].width) / 2);
    o.align = TextAlign::Right;
    const TextLayout right = engine.layoutMarkup("a<br>a much wider line", WALIBI, o);
    // Both alignments are checked by the short line; here its right edge must meet the edge of the
    // layout.
    EXPECT_DOUBLE_EQ(right.lines[0].x + right.lines[0].width, right.width);
}

TEST_F(TextEngine, LeadingGoesBetweenLines) {
    const TextLayout plain = engine.layoutMarkup("one<br>two<br>three", WALIBI, {});
    for (const double leading : {7.0, -3.0}) {
        SCOPED_TRACE(leading);
        TextLayoutOptions o;
        o.leading = leading;
        const TextLayout led = engine.layoutMarkup("one<br>two<br>three", WALIBI, o);
        ASSERT_EQ(led.lines.size(), 3u);
        // Three lines have two gaps and nothing is added after the last: 7 makes the layout 14
        // higher, -3 makes it 6 lower.
        EXPECT_EQ(led.height, plain.height + 2 * leading);
        EXPECT_EQ(led.lines[1].y, led.lines[0].height() + leading);
    }
}

TEST_F(TextEngine, BreaksAndBlanksMakeLines) {
    // Empty text has no line at all, but a break always opens another one, even at the end:
    // "a<br>" has two lines and "<br>" has two without any width.
    const struct {
        const char* markup;
        std::size_t lines;
        bool wide;
    } cases[] = {{"", 0, false}, {" ", 1, true}, {"a<br>", 2, true}, {"<br>", 2, false}, {"a<br><br>b", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const TextLayout layout = engine.layoutMarkup(c.markup, WALIBI, {});
        EXPECT_EQ(layout.lines.size(), c.lines);
        EXPECT_EQ(layout.width > 0, c.wide);
        if (c.lines > 0) {
            // Lines without text are as high as lines with it, so a blank line keeps its full
            // space.
            EXPECT_EQ(layout.height, c.lines * layout.lines[0].height());
        }
    }
    // Blanks at a wrap are dropped; blanks ending the text count.
    const TextLayout trailing = engine.layoutPlain("word ", WALIBI, {});
    EXPECT_EQ(trailing.width, widthOf("word", WALIBI) + widthOf(" ", WALIBI));
}

TEST_F(TextEngine, MarkupSizesShapeTheLine) {
    const TextLayout mixed = engine.layoutMarkup("small <font size='48' color='#FF0000'>BIG</font>", WALIBI, {});
    const TextLayout big = engine.layoutPlain("BIG", style("walibi-holland", 48, true), {});
    ASSERT_EQ(mixed.lines.size(), 1u);
    // The tallest text sets the ascent for the whole line: "small" at 24 shares the line with
    // "BIG" at 48, and the line has the ascent of 48.
    EXPECT_EQ(mixed.lines[0].ascent, big.lines[0].ascent);
    ASSERT_EQ(mixed.pieces.size(), 2u);
    EXPECT_EQ(mixed.pieces[1].style.size, 48);
    EXPECT_EQ(mixed.pieces[1].style.color, 0xFF0000u);
    EXPECT_EQ(mixed.pieces[1].width, big.width);
}

TEST_F(TextEngine, FractionalSizesDrawBetweenWholeSizes) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // A long sentence adds up the tiny differences between neighbouring sizes until they show in
    // the width.
    const auto at = [&](double size) { return widthOf(text, style("walibi-holland", size, true)); };
    EXPECT_LT(at(20), at(20.5));
    EXPECT_LT(at(20.5), at(21));
    // Equality is allowed here, so quarter sizes may be drawn like the next half size; halves must
    // differ from whole sizes.
    EXPECT_LE(at(20.25), at(20.5));
    // 10.4 is 13 at text scale 0.8: about 4 % wider than 10.
    EXPECT_NEAR(at(10.4) / at(10), 1.04, 0.03);
}

TEST_F(TextEngine, SizesAreClampedToTheirRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is false in every ordered comparison, so it needs care in a clamp made of such
    // comparisons; it has to end at 1 like zero and negative sizes. This differs from markup,
    // where a size of 0 is ignored and the inherited size stays.
    const struct {
        double asked, drawn;
    } cases[] = {{1e9, TextStyle::MAX_SIZE}, {600, TextStyle::MAX_SIZE}, {nan, 1}, {-5, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const TextLayout asked = engine.layoutPlain("Mg", style("troika", c.asked), {});
        const TextLayout drawn = engine.layoutPlain("Mg", style("troika", c.drawn), {});
        EXPECT_EQ(asked.width, drawn.width);
        EXPECT_EQ(asked.height, drawn.height);
    }
}

TEST_F(TextEngine, DeviceFontsAndUnknownFamiliesUseTheDeviceFont) {
    const double device = widthOf("Hello there", style("", 24, true));
    TextLayoutOptions o;
    o.deviceFonts = true;
    // The option wins over the family in the style, even though that family is registered.
    EXPECT_EQ(engine.layoutPlain("Hello there", WALIBI, o).width, device);
    EXPECT_EQ(widthOf("Hello there", style("no-such-family", 24, true)), device);
    // Without this the equalities above would prove nothing, as both fonts might happen to give
    // the same width.
    EXPECT_NE(widthOf("Hello there", WALIBI), device);
    // The face attribute changes the family alone; size 24 and bold are kept from the base style.
    EXPECT_EQ(engine.layoutMarkup("<font face='troika'>Hello there</font>", WALIBI, {}).width,
              widthOf("Hello there", style("troika", 24, true)));
}

TEST_F(TextEngine, BoldDrawsTheBoldFace) {
    EXPECT_GT(widthOf("Hello there", style("troika", 24, true)), widthOf("Hello there", style("troika", 24, false)));
    EXPECT_GT(widthOf("Hello there", style("big_noodle_titling", 24, true)),
              widthOf("Hello there", style("big_noodle_titling", 24, false)));
    // Cherry Bomb is its own bold.
    EXPECT_EQ(widthOf("Hello there", WALIBI), widthOf("Hello there", style("walibi-holland", 24, false)));
}

TEST_F(TextEngine, DrawsInTheTextColourOnTheBaseline) {
    const TextStyle red = style("walibi-holland", 40, true, 0xFF0000);
    // A capital with a caron reaches above the ascent: the x beside it must stay on the baseline.
    const auto draw = [&](const std::string& text) {
        const TextLayout layout = engine.layoutPlain(text, red, {});
        // Five pixels are left free on each side, because ink can reach past the layout's box, as
        // the caron does at the top.
        TextBitmap b(layout.width + 10, layout.height + 10);
        engine.draw(layout, b, 5, 5);
        return std::pair{layout, std::move(b)};
    };
    const auto [xLayout, x] = draw("x");
    const auto [dLayout, dx] = draw("\xC4\x8E" "x");  // Ďx
    const Ink xInk = inkOf(x);
    const Ink dInk = inkOf(dx);
    ASSERT_GE(xInk.top, 0);
    // The accent may raise the top but not push the letters down: both bitmaps have their lowest
    // ink in the same row.
    EXPECT_EQ(dInk.bottom, xInk.bottom);
    EXPECT_NEAR(xInk.bottom, 5 + xLayout.lines[0].baseline(), 2);
    EXPECT_LT(dInk.top, xInk.top);
    EXPECT_GE(xInk.left, 4);
    EXPECT_LE(xInk.right, 5 + xLayout.width + 1);
    // Pixels are four bytes with alpha last, and the colour is already multiplied by alpha. For
    // pure red this makes the red byte equal to alpha, give or take 1 for rounding, also on
    // half-covered edges, while green and blue stay 0.
    for (std::size_t i = 0; i < x.pixels.size(); i += 4) {
        ASSERT_EQ(x.pixels[i + 1], 0);
        ASSERT_EQ(x.pixels[i + 2], 0);
        ASSERT_NEAR(x.pixels[i], x.pixels[i + 3], 1);
    }
}

TEST_F(TextEngine, DrawingIsCutAtTheBitmapEdges) {
    const TextLayout layout = engine.layoutPlain("Cut me", style("walibi-holland", 40, true), {});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first offset leaves part of the text inside the 40 by 20 bitmap. The others lie far
    // outside or are NaN; converting such a double to int is undefined in C++, so draw has to sort
    // them out beforehand.
    for (const auto& [x, y] : {std::pair{-30.0, -20.0}, {1e12, 0.0}, {0.0, -1e12}, {nan, 0.0}}) {
        TextBitmap b(40, 20);
        engine.draw(layout, b, x, y);
        // Only the partly visible text may leave ink; at the other positions the bitmap has to
        // stay empty.
        if (x == -30.0) {
            EXPECT_GE(inkOf(b).top, 0);
        } else {
            EXPECT_LT(inkOf(b).top, 0);
        }
    }
    TextBitmap none;
    // There is nothing to compare here: the call passes by returning without a crash.
    engine.draw(layout, none, 0, 0);
}

TEST_F(TextEngine, AnyInputLaysOutAndDraws) {
    // Fragments that form tags, references and characters only by chance. C3 followed by A9 is a
    // whole letter, either one alone is broken UTF-8, and the last entry is a four-byte character
    // with its final byte cut off.
    const char* pieces[] = {"<", ">", "/", "font", "br", "b", " size='", " color=\"#", "ff00", "99", "'", "\"",
                            "&", "#", "amp;", ";", "\xC3", "\xA9", "\xD0\xB6", " ", "\n", "x", "=", "\xF0\x9F\x98"};
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced; the
    // trace prints the markup that caused it.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 60);
    const double wraps[] = {0, 1, 37, 200};
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int n = length(rng); n > 0; --n) markup += pieces[pick(rng)];
        SCOPED_TRACE(markup);
        TextLayoutOptions o;
        // Four widths and three alignments have no common factor, so every pairing comes up within
        // 12 rounds. The sizes run from 14 to 33 in the same way.
        o.wrapWidth = wraps[round % 4];
        o.align = static_cast<TextAlign>(round % 3);
        const TextLayout layout = engine.layoutMarkup(markup, style("troika", 14 + round % 20), o);
        ASSERT_TRUE(std::isfinite(layout.width) && std::isfinite(layout.height));
        // Callers use a piece's line as an index into lines, so it has to be in range whatever the
        // markup was.
        for (const TextPiece& p : layout.pieces) ASSERT_LT(p.line, layout.lines.size());
        TextBitmap b(64, 32);
        engine.draw(layout, b, 2, 2);
        // With colour multiplied by alpha, no colour byte can be larger than its alpha; a larger
        // one would overflow when blended.
        for (std::size_t i = 0; i < b.pixels.size(); i += 4) ASSERT_LE(b.pixels[i], b.pixels[i + 3]);
    }
}

// Every language's sample in the font it is drawn in, bold as text fields
// draw and regular as number fields draw; the device font covers them all.
TEST_F(TextEngine, GameFontsCoverTheirLanguages) {
    const std::string english = "Well done! Level complete: 3 stars, 1,250 coins (+15%). Play again?";
    // A hex escape swallows all hex digits after it, so the literal is split wherever the next
    // letter is one of a to f: 8E followed directly by the a would be read as one longer number.
    const std::string slovak = "\xC4\x8E" "akujeme, \xC5\xBE" "e hr\xC3\xA1te! \xC3\x9Arove\xC5\x88 dokon\xC4\x8D"
                               "en\xC3\xA1: \xC4\xBE\xC5\xA1\xC5\xA5\xC5\xBE\xC3\xBD\xC3\xA1\xC3\xAD\xC3\xA9";
    const std::string czech = "P\xC5\x99\xC3\xAD" "li\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 "
                              "\xC3\xBAp\xC4\x9Bl \xC4\x8F\xC3\xA1" "belsk\xC3\xA9 \xC3\xB3" "dy";
    const std::string russian = "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 "
                                "\xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 "
                                "\xD1\x84\xD1\x80\xD0\xB0\xD0\xBD\xD1\x86\xD1\x83\xD0\xB7\xD1\x81\xD0\xBA\xD0\xB8\xD1\x85 "
                                "\xD0\xB1\xD1\x83\xD0\xBB\xD0\xBE\xD0\xBA";
    // The capitals of the diacritics too: titles are set in capitals.
    const std::string capitals = "\xC3\x81\xC3\x84\xC4\x8C\xC4\x8E\xC3\x89\xC4\x9A\xC3\x8D\xC4\xB9\xC4\xBD\xC5\x87"
                                 "\xC3\x93\xC3\x94\xC5\x94\xC5\x98\xC5\xA0\xC5\xA4\xC3\x9A\xC5\xAE\xC3\x9D\xC5\xBD"
                                 "\xD0\x81\xD0\x99\xD0\xA9\xD0\xAA\xD0\xAD\xD0\xAE\xD0\xAF";
    const std::string numbers = "0123456789,.%:-/+KMmk ";
    // Guards the sample itself: a slip in the escapes that changes the number of characters stops
    // the test here, before the fonts are blamed.
    ASSERT_EQ(Utf8::toCodePoints(russian).size(), 42u);
    // Each family is held only to the texts listed for it. walibi-holland is not asked for Russian
    // or the capitals, nor troika for the small Slovak and Czech letters, so text in those needs
    // another family.
    const struct {
        const char* family;
        std::vector<std::string> texts;
    } cases[] = {
        {"walibi-holland", {english, slovak, czech, numbers}},
        {"troika", {english, russian, capitals, numbers}},
        {"big_noodle_titling", {english, slovak, czech, russian, capitals, numbers}},
        {"no-such-family", {english, slovak, czech, russian, capitals, numbers}},  // the device font
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        // An unregistered family is drawn with the device font, which has all the samples. Without
        // this check a missing font file would go unnoticed, because the device font would supply
        // the glyphs.
        if (std::string(c.family) != "no-such-family") {
            ASSERT_TRUE(engine.fonts().isRegistered(c.family));
        }
        for (const std::string& text : c.texts)
            for (const bool bold : {true, false}) {
                SCOPED_TRACE(text);
                const std::u32string missing = engine.missingGlyphs(style(c.family, 24, bold), text);
                std::string shown;
                // Turns the missing code points back into UTF-8, so that a failure prints the
                // characters themselves.
                for (const char32_t cp : missing) Utf8::encode(cp, shown);
                EXPECT_TRUE(missing.empty()) << "missing: " << shown;
            }
    }
    // The walibi-holland face has no Cyrillic: Russian texts switch to troika.
    EXPECT_FALSE(engine.missingGlyphs(style("walibi-holland", 24, true), russian).empty());
}

// With MORVI_TEXT_SAMPLE=path.png, writes the game's presets to a picture for
// a person to look at.
TEST_F(TextEngine, SamplePicture) {
    const char* path = std::getenv("MORVI_TEXT_SAMPLE");
    if (!path) GTEST_SKIP() << "set MORVI_TEXT_SAMPLE to write the sample picture";
    TextBitmap sheet(720, 560);
    // The sheet begins fully opaque; the blending below keeps its alpha at 255, as the part
    // covered by the text and the rest always add up to the whole.
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
        sheet.pixels[i] = 0x30;
        sheet.pixels[i + 1] = 0x60;
        sheet.pixels[i + 2] = 0x90;
        sheet.pixels[i + 3] = 0xFF;
    }
    GlowFilter stroke{0x000000, 1, 5, 5, 10, 1, false};
    DropShadowFilter shadow{3, 45, 0x000000, 0.8, 4, 4, 1, 1};
    GlowFilter gold{0xFFCC00, 1, 7, 7, 4, 2, true};
    // The order counts, since each filter works on the result of the one before: here the shadow
    // is cast by the text with its stroke, while in the next list the stroke comes last and goes
    // around the shadow too.
    const std::vector<BitmapFilter> solid{stroke, shadow};
    const std::vector<BitmapFilter> yellow{gold, shadow, stroke};
    // Top of the next field on the sheet. Each call of field moves it down, so the order of the
    // calls is the order in the picture.
    double y = 10;
    const auto field = [&](const std::string& markup, const TextStyle& s, const std::vector<BitmapFilter>& filters,
                           double wrap = 0, TextAlign align = TextAlign::Left) {
        TextLayoutOptions o;
        o.wrapWidth = wrap;
        o.align = align;
        const TextLayout layout = engine.layoutMarkup(markup, s, o);
        // Aligned text is placed within the wrap width, which can be wider than the layout, so a
        // bitmap sized by layout.width would cut centred text.
        TextBitmap b((wrap > 0 ? wrap : layout.width) + 10, layout.height + 10);
        engine.draw(layout, b, 5, 5);
        for (const BitmapFilter& f : filters) BitmapFilters::apply(b, f);
        for (int by = 0; by < b.height; ++by)
            for (int bx = 0; bx < b.width; ++bx) {
                const int sx = 10 + bx;
                const int sy = static_cast<int>(y) + by;
                // Fields too wide or too far down are cut at the sheet's edge. Lower bounds need
                // no check, as both positions start at 10 or more.
                if (sx >= sheet.width || sy >= sheet.height) continue;
                const std::uint8_t* src = b.at(bx, by);
                std::uint8_t* dst = sheet.at(sx, sy);
                // The source is already multiplied by its alpha, so it is added as it is and only
                // the background is scaled. Half-opaque white, 128 with alpha 128, over 48 gives
                // 128 + 48 * 127 / 255 = 151. As a colour byte does not exceed its alpha, the sum
                // stays within 255.
                for (int k = 0; k < 4; ++k) dst[k] = static_cast<std::uint8_t>(src[k] + dst[k] * (255 - src[3]) / 255);
            }
        y += b.height + 4;
    };
    field("Level complete! <font color='#FFFF00'>3</font> stars", style("walibi-holland", 32, true), solid);
    field("\xC4\x8E" "akujeme, \xC5\xBE" "e hr\xC3\xA1te! \xC4\xBE\xC5\xA1\xC5\xA5\xC5\xBE\xC3\xBD\xC3\xA1\xC3\xAD\xC3\xA9",
          style("walibi-holland", 28, true), solid);
    field("P\xC5\x99\xC3\xAD" "li\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 \xC3\xBAp\xC4\x9Bl",
          style("walibi-holland", 28, true, 0xFFFF00), yellow);
    field("\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 \xD1\x8D\xD1\x82\xD0\xB8"
          "\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 \xD0\xB1\xD1\x83\xD0\xBB\xD0\xBE\xD0\xBA",
          style("troika", 28, true), solid);
    field("BIG NOODLE TITLING 0123456789", style("big_noodle_titling", 36, true, 0xFF532B), solid);
    field("A centred text that wraps at <font color='#B5FE01' size='30'>300</font> pixels,<br>with a break.",
          style("walibi-holland", 22, true), solid, 300, TextAlign::Center);
    // The empty family selects the device font, and the small part shows a fractional size beside
    // the 22 of the rest.
    field("Device font: \xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 \xC4\x8C" "e\xC5\xA1tina "
          "<font size='10.4'>fractional 10.4</font>",
          style("", 22, true), solid);
    std::string error;
    ASSERT_TRUE(SdlPngFile::write(path, sheet.toPicture(), error)) << error;
}
