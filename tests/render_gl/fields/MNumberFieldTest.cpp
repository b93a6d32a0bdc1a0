// Number fields without a GPU: the shared glyph atlas, slot positions and
// widths, alignment and padding, and the number presets.

#include <gtest/gtest.h>

#include "FieldTestEnv.h"
#include "fonts/GlyphAtlasPacker.h"
#include "fonts/MNumberFieldManager.h"
#include "platform/data/IllegalOperationError.h"

using namespace morvi;
using namespace morvi::fonts;
using namespace morvi::fonts::test;

namespace {

// Gives each test its own engine, registry and manager. Fields are made through the manager, their
// digit pictures are looked up in the atlas held by the registry, and the checks compare slot
// positions measured in atlas pixels with field widths measured in design pixels. The two differ
// by the number scale of 2.
class NumberFieldTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the scale counts only for the fields a
    // test makes afterwards: size 24 is drawn at 48 atlas pixels.
    NumberFieldTest() { foundation::Constants::_TEXT_NUMBER_SCALE = 2; }

    MNumberField* make(std::int32_t size, std::int32_t length, std::uint32_t colour = 0xFFFFFF,
                       FilterList filters = nullptr, const std::string& font = MTextFieldManager::_WALIBI_HOLAND) {
        return manager.createNewNumberField(font, size, length, colour, std::move(filters));
    }

    // The width of a character's picture in atlas pixels.
    static double glyphWidth(const MNumberField& f, char c) {
        // Pictures are keyed by the decimal character code, '0' being "48". Going through unsigned
        // char keeps a code above 127 from turning into a negative key.
        return f._getAtlas()->getSubTexture(std::to_string(static_cast<unsigned char>(c)))->region().width;
    }
    static const platform::Texture* shown(const MNumberField& f, std::size_t slot) {
        return f._getNumbers()[slot]->texture().get();
    }
    platform::TtfTextEngine engine{deviceFontOnly()};
    platform::TextureRegistry textures;
    // Declared last because it is built on the engine and the registry: they exist before it and
    // outlive it.
    MNumberFieldManager manager{engine, textures, platform::test::shippedFonts()};
};

}  // namespace

TEST_F(NumberFieldTest, OneAtlasPerFontSizeAndColourWhateverTheFilters) {
    const FilterList outline = filterList({platform::GlowFilter{0x000000, 1, 5, 5, 10, 1, false}});
    MNumberField* plain = make(24, 5);
    MNumberField* outlined = make(24, 3, 0xFFFFFF, outline);
    // Size and colour run together at the end of the name: 24, then 0xFFFFFF as 16777215. The size
    // is the design size, not the 48 it is drawn at.
    EXPECT_EQ(plain->_getAtlasName(), "numbers_walibi-holland_2416777215");
    EXPECT_EQ(plain->_getAtlas(), outlined->_getAtlas());
    EXPECT_EQ(textures.getAtlas("numbers_walibi-holland_2416777215"), plain->_getAtlas());
    MNumberField* yellow = make(24, 3, 0xFFFF00, outline);
    MNumberField* smaller = make(18, 3);
    EXPECT_NE(yellow->_getAtlas(), plain->_getAtlas());
    EXPECT_EQ(yellow->_getAtlasName(), "numbers_walibi-holland_2416776960");
    EXPECT_NE(smaller->_getAtlas(), plain->_getAtlas());
    // Four fields, three names, in the order the atlases were first needed; the outlined field
    // added none.
    EXPECT_EQ(manager._atlasNames(),
              (std::vector<std::string>{"numbers_walibi-holland_2416777215", "numbers_walibi-holland_2416776960",
                                        "numbers_walibi-holland_1816777215"}));
    manager._disposeTextures();
    EXPECT_EQ(textures.getAtlas(plain->_getAtlasName()), nullptr);
}

TEST_F(NumberFieldTest, AtlasHoldsEveryCharacterInACellAroundItsBox) {
    MNumberField* f = make(30, 3);
    const auto& atlas = *f->_getAtlas();
    EXPECT_EQ(atlas.numSubTextures(), MNumberField::CHARACTERS.size());
    // The game's largest digits fit the 512 x 512 page.
    EXPECT_LE(atlas.page()->width(), 512);
    EXPECT_LE(atlas.page()->height(), 512);
    // Size 30 at number scale 2 is measured at 60, so the boxes compare directly with atlas
    // pixels.
    const platform::TextStyle regular = platform::test::style(MTextFieldManager::_WALIBI_HOLAND, 60, false);
    for (char c : MNumberField::CHARACTERS) {
        SCOPED_TRACE(std::string(1, c));
        const auto glyph = atlas.getSubTexture(std::to_string(static_cast<unsigned char>(c)));
        ASSERT_NE(glyph, nullptr);
        const platform::TextLayout box = engine.layoutPlain(std::string(1, c), regular, {});
        // The margin is added before the fraction is cut: a box 31.4 wide gives a 37 pixel cell.
        EXPECT_EQ(glyph->region().width, static_cast<std::int32_t>(box.width + 6));
        EXPECT_EQ(glyph->region().height, static_cast<std::int32_t>(box.height + 6));
        EXPECT_EQ(glyph->pivotX(), 0);  // drawn centred on its slot
    }
    EXPECT_NE(atlas.getSubTexture("48"), nullptr);  // '0'
    EXPECT_NE(atlas.getSubTexture("32"), nullptr);  // ' '
}

TEST_F(NumberFieldTest, SlotsStartInAFixedRowShowingNothing) {
    MNumberField* f = make(18, 4);
    const auto& slots = f->_getNumbers();
    ASSERT_EQ(slots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Slots are centred on their x, so at 36 atlas pixels each the row starts at 18, 54, 90
        // and 126.
        EXPECT_DOUBLE_EQ(slots[i]->x(), i * 18 * 2 + 9 * 2);
        EXPECT_DOUBLE_EQ(slots[i]->y(), 18);
        EXPECT_EQ(slots[i]->texture(), nullptr);
        EXPECT_EQ(slots[i]->parent(), f);
    }
    // This is the width before any value is set, 36 here; setting a value replaces it with one
    // summed from the pictures shown.
    EXPECT_EQ(f->_width(), 4 * 18 / 2);
    // The node carries the 1/2 that brings atlas pixels back to design size, while the field's own
    // scaleX leaves it out. The cast is needed to reach the node's figure. A scale set on the
    // field is multiplied in, so 3 becomes 1.5.
    EXPECT_DOUBLE_EQ(static_cast<platform::Node&>(*f).scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(f->scaleX(), 1);
    f->scaleY(3);
    EXPECT_DOUBLE_EQ(static_cast<platform::Node&>(*f).scaleY(), 1.5);
}

TEST_F(NumberFieldTest, ValuesFillTheSlotsFromTheLeft) {
    // shownChars is the smaller of the length and the number of characters: "123456" in four slots
    // shows "1234", and "9.1M" in three shows "9.1".
    const struct {
        std::int32_t length;
        std::int32_t padding;
        const char* value;
        std::size_t shownChars;
    } cases[] = {{5, 0, "123", 3},  {4, 0, "123456", 4}, {3, 0, "", 0},       {5, -6, "12,5K", 5},
                 {4, -2, "50%", 3}, {6, 4, "-3/4+", 5},   {3, 0, "9.1M", 3}, {2, 0, "mk", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        MNumberField* f = make(24, c.length);
        f->_padding = c.padding;
        // A long value first, so that the slots left over must go blank.
        f->_value("8888888");
        f->_value(c.value);
        // The whole text is kept, even the characters that found no slot.
        EXPECT_EQ(f->_value(), c.value);
        double running = 0;
        std::int32_t width = 0;
        // A slot left over shows the picture of a space, unlike a new slot, which has no texture
        // at all.
        const platform::Texture* blank = f->_getAtlas()->getSubTexture("32").get();
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.length); ++i) {
            SCOPED_TRACE(i);
            // Leaving here also keeps c.value[i] from being read past the end of a short text.
            if (i >= c.shownChars) {
                EXPECT_EQ(shown(*f, i), blank);
                continue;
            }
            const double w = glyphWidth(*f, c.value[i]);
            EXPECT_EQ(shown(*f, i), f->_getAtlas()->getSubTexture(std::to_string(static_cast<unsigned char>(c.value[i]))).get());
            EXPECT_DOUBLE_EQ(f->_getNumbers()[i]->x(), running + w / 2);
            running += w + c.padding;
            // The fraction is cut after each character, not once at the end, so the order of the
            // sums matters. Three pictures 31 wide without padding give 15, 30, 45, where a single
            // cut of 46.5 would give 46.
            width = static_cast<std::int32_t>(width + (w + c.padding) / 2);
        }
        EXPECT_EQ(f->_width(), width);
    }
}

TEST_F(NumberFieldTest, RightAndCentredRowsSitOnTheFieldsX) {
    for (const char* align : {"right", "center", "middle"}) {
        SCOPED_TRACE(align);
        MNumberField* f = make(24, 4);
        // Padding and alignment are plain assignments, so they come before the value whose row
        // they shape.
        f->_padding = -4;
        f->_align = align;
        f->_value("305");
        double cells = 0;  // each cell with its padding, the last one's too
        // Only the three characters count; the blank fourth slot does not shift the row.
        for (char c : std::string("305")) cells += glyphWidth(*f, c) + f->_padding;
        const double firstLeft = f->_getNumbers()[0]->x() - glyphWidth(*f, '3') / 2;
        const double lastEnd = f->_getNumbers()[2]->x() + glyphWidth(*f, '5') / 2 + f->_padding;
        if (std::string(align) == "right") {
            // With padding -4 the last picture itself ends at +4, which is 2 design pixels right
            // of the field's x.
            EXPECT_DOUBLE_EQ(lastEnd, 0);
        } else {
            EXPECT_DOUBLE_EQ(firstLeft, -cells / 2);
            EXPECT_DOUBLE_EQ(lastEnd, cells / 2);
        }
    }
}

TEST_F(NumberFieldTest, CharacterOutsideTheSetRaises) {
    MNumberField* f = make(24, 4);
    try {
        // The first two characters are in the set, so the error must name the third. It is caught
        // by hand to compare the message.
        f->_value("12a");
        FAIL() << "no error";
    } catch (const platform::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "MNumber can't change value to: a");
    }
    MNumber loose(f->_getAtlas());
    // An empty text names no picture, so it raises just as an unknown character does.
    EXPECT_THROW(loose._change(""), platform::IllegalOperationError);
    EXPECT_NO_THROW(loose._change("7"));
}

TEST_F(NumberFieldTest, DisposeEmptiesTheRowAndLeavesTheAtlas) {
    platform::Node parent;
    MNumberField* f = make(24, 3);
    parent.addChild(*f);
    f->dispose();
    EXPECT_TRUE(f->_getNumbers().empty());
    EXPECT_EQ(f->numChildren(), 0u);
    EXPECT_EQ(f->parent(), nullptr);
    // Other fields of the same font, size and colour may share the atlas, so it goes with the
    // manager's _disposeTextures and not with one field.
    EXPECT_NE(textures.getAtlas(f->_getAtlasName()), nullptr);
}

TEST_F(NumberFieldTest, PresetsTakeTheCurrentFontWhenCalled) {
    foundation::Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
    GFont::_init(true, engine, textures, platform::test::shippedFonts());
    // The font is switched between the calls to show that each preset reads it when called, not in
    // _init.
    MTextFieldManager::CURRENT_FONT = MTextFieldManager::_TROIKA;
    MNumberField* white = GFont::_getFontMorviNumber();
    MTextFieldManager::CURRENT_FONT = MTextFieldManager::_WALIBI_HOLAND;
    MNumberField* yellow = GFont::_getFontMorviNumberYellow(30, 3);
    MNumberField* plain = GFont::_getFontNumber();
    EXPECT_EQ(white->_getAtlasName(), "numbers_troika_1816777215");
    EXPECT_EQ(white->_getNumbers().size(), 4u);
    EXPECT_EQ(yellow->_getAtlasName(), "numbers_walibi-holland_3016776960");
    // This preset keeps its own font whatever CURRENT_FONT says.
    EXPECT_EQ(plain->_getAtlasName(), "numbers_big_noodle_titling_1616777215");
    EXPECT_EQ(plain->_getNumbers().size(), 3u);
    EXPECT_TRUE(white->_disposeBitmapDataWhenLoadedOnGpu);
}

TEST(GlyphAtlasPacker, CellsStayApartOnTheSmallestDoublingPage) {
    using Size = GlyphAtlasPacker::Size;
    // Each side is a power of two, and the gap of 2 is kept between cells but not at the page
    // edge, so a 1 x 1 cell fills a 1 x 1 page. Two cells of 30 x 40 need 30 + 2 + 30 = 62 across,
    // hence 64. For the 22 cells, six fit in a row (250 wide) and four rows take 214, while
    // halving either side of 256 leaves room for only 12.
    const struct {
        std::vector<Size> sizes;
        std::int32_t width, height;
    } cases[] = {
        {{{1, 1}}, 1, 1},
        {{{5, 3}}, 8, 4},
        {{{30, 40}, {30, 40}}, 64, 64},
        {std::vector<Size>(22, Size{40, 52}), 256, 256},
        {{{0, 0}, {10, 10}}, 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizes.size());
        const GlyphAtlasPacker::Page page = GlyphAtlasPacker::pack(c.sizes, 2, 512);
        EXPECT_EQ(page.width, c.width);
        EXPECT_EQ(page.height, c.height);
        ASSERT_EQ(page.places.size(), c.sizes.size());
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // A place may be empty, so it is checked before it is read.
            ASSERT_TRUE(page.places[i]);
            const platform::IntRect& r = *page.places[i];
            EXPECT_EQ(r.width, c.sizes[i].width);
            EXPECT_EQ(r.height, c.sizes[i].height);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, page.width);
            EXPECT_LE(r.y + r.height, page.height);
            for (std::size_t j = 0; j < i; ++j) {
                const platform::IntRect& o = *page.places[j];
                // Two cells are apart when at least 2 pixels separate them along one axis;
                // overlapping on the other is fine.
                const bool apart = r.x >= o.x + o.width + 2 || o.x >= r.x + r.width + 2 || r.y >= o.y + o.height + 2 ||
                                   o.y >= r.y + r.height + 2;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
    // What cannot fit the largest page is left out; the rest is placed.
    const GlyphAtlasPacker::Page full = GlyphAtlasPacker::pack({{60, 60}, {60, 60}, {1, 1}}, 2, 64);
    EXPECT_EQ(full.width, 64);
    EXPECT_TRUE(full.places[0]);
    // Two 60s need 122 in either direction, more than 64. The 1 x 1 cell still fits beside the
    // first, at 60 + 2 + 1 = 63, and places keeps the order of the sizes, with an empty entry for
    // the one left out.
    EXPECT_FALSE(full.places[1]);
    EXPECT_TRUE(full.places[2]);
}
