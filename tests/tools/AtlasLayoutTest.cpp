// The pure parts of atlasgen: trim bounds and frames, max-rects packing with
// padding, edge extrusion, the atlas and context files, the art manifest.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "atlasgen/ArtManifest.h"
#include "atlasgen/AtlasXml.h"
#include "atlasgen/MaxRectsPacker.h"
#include "atlasgen/RgbaImage.h"
#include "atlasgen/SpriteFrame.h"

using namespace morvi::atlasgen;

namespace {

// Sets alpha alone, on an image the tests expect to start transparent. The value 200 makes partial
// alpha count as visible. right() and bottom() are exclusive ends: {2, 3, 4, 1} fills x 2 to 5 in
// row 3.
RgbaImage withOpaqueRect(int w, int h, PixelRect opaque) {
    RgbaImage image(w, h);
    for (int y = opaque.y; y < opaque.bottom(); ++y)
        for (int x = opaque.x; x < opaque.right(); ++x) image.at(x, y)[3] = 200;
    return image;
}

// The game's atlas reader: absent attributes are -1, the pivot puts the
// trimmed rectangle back where the untrimmed picture stood.
struct ReadSprite {
    double pivotX = 0, pivotY = 0;
    int untrimmedW = 0, untrimmedH = 0;
};
// Takes the margins right of and below the stored rectangle and turns them into the pivot. For
// w=70, oX=10, oW=80 the right margin is 80 - (10 + 70) = 0, so pivotX is 35 - 40 + 0 = -5.
ReadSprite readLikeTheGame(const pugi::xml_node& sprite) {
    const int w = sprite.attribute("w").as_int(), h = sprite.attribute("h").as_int();
    const int oX = sprite.attribute("oX").as_int(-1), oY = sprite.attribute("oY").as_int(-1);
    const int oW = sprite.attribute("oW").as_int(-1), oH = sprite.attribute("oH").as_int(-1);
    ReadSprite read;
    const double right = oW - (oX + w), bottom = oH - (oY + h);
    // With both attributes absent the -1 marks would give a right margin of -w and a false pivot,
    // so an untrimmed sprite gets 0 directly.
    read.pivotX = (oX == -1 && oW == -1) ? 0.0 : w / 2.0 - oW / 2.0 + right;
    read.pivotY = (oY == -1 && oH == -1) ? 0.0 : h / 2.0 - oH / 2.0 + bottom;
    read.untrimmedW = oW == -1 ? w : oW;
    read.untrimmedH = oH == -1 ? h : oH;
    return read;
}

// Sends the frame through the real atlas text, so writer and reader are tested together. The
// returned node is a handle into the caller's document, which must outlive it. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
pugi::xml_node firstSprite(pugi::xml_document& document, const SpriteFrame& frame) {
    const std::string text = atlasDocument("A.png", {{"s", 3, 4, frame}});
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document.document_element().child("sprite");
}

}  // namespace

TEST(AtlasTrim, HalfSizeRoundsUp) {
    // Odd sizes gain the extra half pixel: 77 / 2 = 38.5 becomes 39, while 78 gives 39 exactly.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 2}, {77, 39}, {78, 39}, {79, 40}};
    for (const auto& [full, half] : cases) EXPECT_EQ(halfSize(full), half) << full;
}

TEST(AtlasTrim, OpaqueBoundsFollowAlphaOnly) {
    RgbaImage image(7, 5);
    // Colour under zero alpha is still transparent.
    image.at(0, 0)[0] = 255;
    image.at(6, 4)[1] = 255;
    EXPECT_TRUE(opaqueBounds(image.pixels.data(), 7, 5).empty());

    // The lowest non-zero alpha is enough to count as visible, and one such pixel gives a 1 x 1
    // rectangle rather than an empty one.
    image.at(6, 0)[3] = 1;
    EXPECT_EQ(opaqueBounds(image.pixels.data(), 7, 5), (PixelRect{6, 0, 1, 1}));
    // Two opposite corners stretch the bounds over the whole 7 x 5 picture, although the pixels
    // between them are still transparent.
    image.at(0, 4)[3] = 255;
    EXPECT_EQ(opaqueBounds(image.pixels.data(), 7, 5), (PixelRect{0, 0, 7, 5}));

    const RgbaImage inner = withOpaqueRect(9, 9, {2, 3, 4, 1});
    EXPECT_EQ(opaqueBounds(inner.pixels.data(), 9, 9), (PixelRect{2, 3, 4, 1}));
}

// Runs each picture through spriteFrame and then through the atlas text and the reader above, so a
// change to the frame, to the written attributes or to the pivot formula shows up here.
TEST(AtlasTrim, FramesOfEachKindOfPicture) {
    struct Case {
        const char* what;
        int w, h;
        PixelRect opaque;
        // When set, the frame covers the whole canvas whatever the opaque bounds say, even if they
        // are empty.
        bool keepWhole;
        PixelRect region;
        // True when the stored region differs from the canvas. A transparent 20 x 12 picture
        // shrinks to 1 x 1 and is trimmed; a transparent 1 x 1 picture already has that size and
        // is not.
        bool trimmed;
    };
    const std::vector<Case> cases = {
        {"fully opaque", 80, 60, {0, 0, 80, 60}, false, {0, 0, 80, 60}, false},
        {"cut at the left", 80, 60, {10, 0, 70, 60}, false, {10, 0, 70, 60}, true},
        {"cut at the top", 80, 60, {0, 4, 80, 56}, false, {0, 4, 80, 56}, true},
        {"cut at the right", 80, 60, {0, 0, 51, 60}, false, {0, 0, 51, 60}, true},
        {"cut at the bottom", 80, 60, {0, 0, 80, 41}, false, {0, 0, 80, 41}, true},
        {"cut all round, odd sizes", 81, 59, {10, 4, 51, 37}, false, {10, 4, 51, 37}, true},
        {"fully transparent", 20, 12, {}, false, {0, 0, 1, 1}, true},
        {"fully transparent single pixel", 1, 1, {}, false, {0, 0, 1, 1}, false},
        {"kept whole despite margins", 80, 60, {10, 4, 50, 40}, true, {0, 0, 80, 60}, false},
        {"kept whole and transparent", 30, 30, {}, true, {0, 0, 30, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpriteFrame frame = spriteFrame(c.w, c.h, c.opaque, c.keepWhole);
        EXPECT_EQ(frame.region, c.region);
        EXPECT_EQ(frame.trimmed, c.trimmed);
        // The offset is where the stored region began on the untrimmed canvas, so it equals the
        // region's own corner.
        EXPECT_EQ(frame.offsetX, c.region.x);
        EXPECT_EQ(frame.offsetY, c.region.y);
        EXPECT_EQ(frame.untrimmedWidth, c.w);
        EXPECT_EQ(frame.untrimmedHeight, c.h);

        // Read back as the game reads it: the untrimmed size, and a pivot that
        // moves the stored rectangle's centre onto the untrimmed picture's.
        pugi::xml_document document;
        const ReadSprite read = readLikeTheGame(firstSprite(document, frame));
        EXPECT_EQ(read.untrimmedW, c.w);
        EXPECT_EQ(read.untrimmedH, c.h);
        // The expected pivot is the canvas centre minus the region's centre. For the 81 x 59 case
        // with region {10, 4, 51, 37}, x gives 40.5 - 35.5 = 5 and y gives 29.5 - 22.5 = 7. The
        // reader gets the same 5 from 25.5 - 40.5 + 20.
        EXPECT_DOUBLE_EQ(read.pivotX, c.w / 2.0 - (c.region.x + c.region.w / 2.0));
        EXPECT_DOUBLE_EQ(read.pivotY, c.h / 2.0 - (c.region.y + c.region.h / 2.0));
    }
}

TEST(AtlasTrim, HalfSizeFrameLandsWhereTheFullSizeOneDoes) {
    // A shape at (11, 5)-(40, 30) on a 79 x 61 canvas; at half size its
    // partly covered edge pixels count as visible.
    const int w = 79, h = 61;
    const SpriteFrame full = spriteFrame(w, h, {11, 5, 29, 25}, false);
    // The full shape spans x 11 to 40 and y 5 to 30. Halved, that is 5.5 to 20 and 2.5 to 15;
    // widening to whole pixels gives x 5 to 20 and y 2 to 15, hence {5, 2, 15, 13}.
    const SpriteFrame half = spriteFrame(halfSize(w), halfSize(h), {5, 2, 15, 13}, false);
    pugi::xml_document fullDoc, halfDoc;
    const ReadSprite readFull = readLikeTheGame(firstSprite(fullDoc, full));
    const ReadSprite readHalf = readLikeTheGame(firstSprite(halfDoc, half));
    // Drawn at scale factor 2, the half-size sprite stands within a pixel of the full one.
    EXPECT_NEAR(readHalf.pivotX * 2, readFull.pivotX, 1.0);
    // The limit is reached exactly: the full pivots are 14 and 13, the half ones 7.5 and 7, which
    // double to 15 and 14. EXPECT_NEAR accepts a difference equal to its bound.
    EXPECT_NEAR(readHalf.pivotY * 2, readFull.pivotY, 1.0);
    // The odd canvas rounds up when halved, so doubling 40 x 31 gives 80 x 62, one more than 79 x
    // 61 on both axes.
    EXPECT_EQ(readHalf.untrimmedW * 2, w + 1);
    EXPECT_EQ(readHalf.untrimmedH * 2, h + 1);
}

TEST(AtlasPacking, PlacesNeverOverlapAndKeepThePadding) {
    // The seed is fixed and the standard defines this generator's output, so a failing round comes
    // back with the same sizes on the next run.
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Rounds divisible by three pack without padding. The others use 2 when even and 3 when
        // odd, so an odd padding that cannot be halved evenly is tried too.
        const int padding = round % 3 == 0 ? 0 : 2 + round % 2;
        std::vector<PixelSize> sizes;
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i)
            sizes.push_back({1 + static_cast<int>(random() % 120), 1 + static_cast<int>(random() % 90)});
        const std::optional<PackedPage> page = packPage(sizes, padding, 2048);
        ASSERT_TRUE(page);
        EXPECT_TRUE(isPowerOfTwo(page->width));
        EXPECT_TRUE(isPowerOfTwo(page->height));
        // Fatal on purpose: the loop below indexes places by the input's index, so the counts must
        // match first.
        ASSERT_EQ(page->places.size(), sizes.size());
        // Padding is split around a picture, with the smaller half before it. For padding 3 that
        // is 1 pixel left and above, and 2 right and below.
        const int inset = padding / 2;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const PixelRect& a = page->places[i];
            EXPECT_EQ(a.w, sizes[i].w);
            EXPECT_EQ(a.h, sizes[i].h);
            EXPECT_GE(a.x, inset);
            EXPECT_GE(a.y, inset);
            EXPECT_LE(a.right() + (padding - inset), page->width);
            EXPECT_LE(a.bottom() + (padding - inset), page->height);
            for (std::size_t j = i + 1; j < sizes.size(); ++j) {
                const PixelRect& b = page->places[j];
                // Two pictures are apart when the full padding separates them along at least one
                // axis; the other axis may overlap freely.
                const bool apart = a.right() + padding <= b.x || b.right() + padding <= a.x ||
                                   a.bottom() + padding <= b.y || b.bottom() + padding <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
}

// With padding 2 a picture takes its size plus 2 on each axis. So 30 fits a 32 page exactly, 31
// needs 33 and moves to 64, and 10 x 500 needs 12 x 502, hence 16 x 512. An empty input is a
// success with a 1 x 1 page, not a refusal.
TEST(AtlasPacking, PicksTheSmallestPowerOfTwoPage) {
    struct Case {
        const char* what;
        std::vector<PixelSize> sizes;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 1, 1},
        {"one picture that fits with its padding", {{30, 30}}, 32, 32},
        {"one picture a pixel too large", {{31, 30}}, 64, 32},
        {"a tall picture takes a tall page", {{10, 500}}, 16, 512},
        {"sixteen cells that tile the page exactly", std::vector<PixelSize>(16, {30, 30}), 128, 128},
        {"two cells side by side", {{62, 62}, {62, 62}}, 128, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PackedPage> page = packPage(c.sizes, 2, 4096);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->width, c.w);
        EXPECT_EQ(page->height, c.h);
    }
}

// The limit includes the padding: 62 + 2 = 64 still fits and 63 + 2 = 65 does not. The two 40 x 40
// squares cover 3200 of 4096 pixels, yet need 80 along one axis.
TEST(AtlasPacking, RefusesWhatNoPageHolds) {
    EXPECT_FALSE(packPage({{63, 10}}, 2, 64));
    EXPECT_TRUE(packPage({{62, 10}}, 2, 64));
    // Enough area in total, but no arrangement of whole pictures.
    EXPECT_FALSE(packPage({{40, 40}, {40, 40}}, 0, 64));
    // Sixteen 32 x 32 cells fill a 128 x 128 page completely, so a seventeenth has no room.
    EXPECT_FALSE(packPage(std::vector<PixelSize>(17, {30, 30}), 2, 128));
}

// Packing must depend on nothing but its arguments; an ordering by address or an unseeded random
// choice would fail here. The sizes are mixed by modular steps, with widths from 5 to 74 and
// heights from 5 to 64.
TEST(AtlasPacking, SameInputSamePages) {
    std::vector<PixelSize> sizes;
    for (int i = 0; i < 50; ++i) sizes.push_back({5 + (i * 37) % 70, 5 + (i * 53) % 60});
    const std::optional<PackedPage> first = packPage(sizes, 2, 2048);
    const std::optional<PackedPage> second = packPage(sizes, 2, 2048);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->places, second->places);
}

TEST(AtlasExtrusion, RingRepeatsTheEdgeAndStaysOnThePage) {
    // A 2 x 2 region of a 3 x 3 source, each pixel its own colour.
    RgbaImage source(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* p = source.at(x, y);
            // Red encodes the source position, 10 * x + y, so the value read from the page tells
            // which source pixel landed there: 21 is column 2, row 1.
            p[0] = static_cast<std::uint8_t>(10 * x + y);
            p[3] = 255;
        }
    RgbaImage page(5, 5);
    // Copies the region at source (1, 1) to page (1, 1) with a ring one pixel wide, so page pixels
    // 0 to 3 are written on both axes. The source has real pixels left of and above the region;
    // the ring must repeat the region's edge (11 at the corner) and not pick up those neighbours
    // (0).
    blitExtruded(page, source, {1, 1, 2, 2}, 1, 1, 1);
    // page (px, py) holds source (sx, sy) with the ring clamped onto the region's edge.
    const auto red = [&](int x, int y) { return page.at(x, y)[0]; };
    EXPECT_EQ(red(1, 1), 11);
    EXPECT_EQ(red(2, 2), 22);
    EXPECT_EQ(red(0, 0), 11);  // corner of the ring
    EXPECT_EQ(red(3, 0), 21);
    EXPECT_EQ(red(0, 2), 12);
    EXPECT_EQ(red(3, 3), 22);
    EXPECT_EQ(page.at(4, 4)[3], 0);  // outside the ring: untouched

    // At the page's edge the ring is cut off rather than written outside.
    RgbaImage small(2, 2);
    // Here the ring would cover -1 to 2 on a page whose pixels run from 0 to 1.
    blitExtruded(small, source, {0, 0, 2, 2}, 0, 0, 1);
    EXPECT_EQ(small.at(1, 1)[0], 11);
}

TEST(AtlasFiles, AtlasDocumentShape) {
    const std::vector<AtlasEntry> entries = {
        {"whole", 1, 2, spriteFrame(30, 20, {0, 0, 30, 20}, false)},
        {"cut", 40, 3, spriteFrame(80, 60, {10, 4, 50, 40}, false)},
        {"odd & \"quoted\"", 5, 6, spriteFrame(9, 9, {}, false)},
    };
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(atlasDocument("Graphics@0.5.png", entries).c_str()));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.attribute("imagePath").value(), "Graphics@0.5.png");

    // Attributes are compared as ordered name=value lists, which pins their order and also proves
    // that the untrimmed sprite has no offset attributes. Parsing the text first shows that the
    // ampersand and quotes in a name survive escaping.
    std::vector<std::vector<std::string>> seen;
    for (const pugi::xml_node sprite : root.children("sprite")) {
        std::vector<std::string> attributes;
        for (const pugi::xml_attribute a : sprite.attributes())
            attributes.push_back(std::string(a.name()) + "=" + a.value());
        seen.push_back(attributes);
    }
    const std::vector<std::vector<std::string>> expected = {
        {"n=whole", "x=1", "y=2", "w=30", "h=20"},
        {"n=cut", "x=40", "y=3", "w=50", "h=40", "oX=10", "oY=4", "oW=80", "oH=60"},
        {"n=odd & \"quoted\"", "x=5", "y=6", "w=1", "h=1", "oX=0", "oY=0", "oW=9", "oH=9"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(AtlasFiles, ContextDocumentAndOrder) {
    // The four known atlases come first in a set order and the rest follow alphabetically. Alpha
    // would lead a plain sort, but here it stands after GuiLinear2.
    EXPECT_EQ(contextOrder({"Zeta", "GuiLinear2", "Graphics", "Alpha", "BGSkin", "GuiLinear"}),
              (std::vector<std::string>{"BGSkin", "Graphics", "GuiLinear", "GuiLinear2", "Alpha", "Zeta"}));
    EXPECT_EQ(qualityName("GuiLinear2", true), "GuiLinear2@0.5");
    EXPECT_EQ(qualityName("GuiLinear2", false), "GuiLinear2");

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(contextDocument({"BGSkin@0.5", "Graphics@0.5"}, "0.5").c_str()));
    const pugi::xml_node context = document.child("context");
    ASSERT_TRUE(context);
    std::vector<std::string> atlases;
    for (const pugi::xml_node atlas : context.children("atlas")) {
        EXPECT_STREQ(atlas.attribute("scaleFactor").value(), "0.5");
        atlases.push_back(atlas.attribute("name").value());
    }
    EXPECT_EQ(atlases, (std::vector<std::string>{"BGSkin@0.5", "Graphics@0.5"}));

    // Loading again replaces the document's earlier content. Without atlases the context element
    // must still be there, but empty.
    ASSERT_TRUE(document.load_string(contextDocument({}, "1.0").c_str()));
    EXPECT_TRUE(document.child("context"));
    EXPECT_FALSE(document.child("context").first_child());
}

TEST(AtlasManifest, ListsSpritesKeptWhole) {
    std::string reason;
    const std::optional<ArtManifest> manifest = parseManifest(
        "<atlas><!-- kept whole --><sprite n=\"lineA\" trim=\"false\"/><sprite n=\"lineB\" trim=\"true\"/></atlas>",
        reason);
    ASSERT_TRUE(manifest) << reason;
    // An entry with trim="true" behaves like a sprite that is not listed, and the XML comment in
    // the manifest is skipped.
    EXPECT_TRUE(manifest->isKeptWhole("lineA"));
    EXPECT_FALSE(manifest->isKeptWhole("lineB"));
    EXPECT_FALSE(manifest->isKeptWhole("heart"));
    // Pictures whose users span their untrimmed size need no listing.
    for (const char* name : {"blackBg", "tableNormalize", "viewPortCircle", "viewPortRec", "planeBoss"})
        EXPECT_TRUE(ArtManifest{}.isKeptWhole(name)) << name;
}

// A manifest is refused as a whole on the first kind of mistake it holds, and the reason is handed
// back through the second argument. The tests look for a fragment of it, so the wording around
// that may change. A bad trim value is reported with the same words as a misspelt attribute.
TEST(AtlasManifest, RefusesWhatItDoesNotKnow) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<atlas><sprite n=\"a\" trim=\"no\"/></atlas>", "unknown attribute"},
        {"<atlas><sprite n=\"a\" trimm=\"false\"/></atlas>", "unknown attribute"},
        {"<atlas><picture n=\"a\"/></atlas>", "unknown element"},
        {"<atlas><sprite trim=\"false\"/></atlas>", "without n"},
        {"<sprites/>", "root element"},
        {"<atlas>", "not well-formed"},
    };
    for (const auto& [text, why] : cases) {
        std::string reason;
        EXPECT_FALSE(parseManifest(text, reason)) << text;
        EXPECT_NE(reason.find(why), std::string::npos) << text << ": " << reason;
    }
}
