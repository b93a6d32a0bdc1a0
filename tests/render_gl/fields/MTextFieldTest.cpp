// Text fields without a GPU: supersampling, markup sizes, the content key and
// the sharing of textures between fields.

#include <gtest/gtest.h>

#include <cmath>

#include "FieldTestEnv.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/text/TextMarkup.h"

using namespace morvi;
using namespace morvi::fonts;
using namespace morvi::fonts::test;

namespace {

// The third argument asks for bold. Expected layouts are measured in bold white, and the size
// passed in is in bitmap pixels, already multiplied by the text scale.
platform::TextStyle drawnStyle(const std::string& font, double size) {
    return platform::test::style(font, size, true, 0xFFFFFF);
}

// A Node reference reaches Node's own scaleX, scaleY and y instead of the field's methods of the
// same names. The two differ: at text scale 2 an untouched field reports scale 1 while its node
// holds 0.5.
const platform::Node& node(const MTextField& f) { return f; }

}  // namespace

// The text is drawn larger or smaller by the text scale and the node is scaled back by the
// inverse, so layout code works in design units whatever the bitmap's resolution.
TEST_F(FieldTest, DrawnAtTheTextScaleAndShownAtItsInverse) {
    for (const double scale : {0.8, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // The scale is a global, so it is set before the field is made and drawn.
        foundation::Constants::_TEXT_SCALE = scale;
        MTextField* f = field(24);
        f->_setText("Hello");
        // The scaled size is cut to a whole number: 24 at 0.8 is 19.2 and becomes 19. The layout
        // below has to be measured at 19 too, or its width would not match the picture.
        const std::int32_t size = static_cast<std::int32_t>(24 * scale);
        EXPECT_EQ(f->size(), size);
        const platform::TextLayout layout =
            engine.layoutMarkup("Hello", drawnStyle(MTextFieldManager::_WALIBI_HOLAND, size), {});
        const auto& t = f->texture();
        ASSERT_NE(t, nullptr);
        // The picture is the layout plus 10 pixels in each direction. The sum is cut after the
        // addition, so a fraction in the layout never adds a pixel.
        EXPECT_EQ(t->region().width, static_cast<std::int32_t>(layout.width + 10));
        EXPECT_EQ(t->region().height, static_cast<std::int32_t>(layout.height + 10));
        // The picture's top-left corner on the node's position.
        EXPECT_EQ(t->pivotX(), -t->region().width / 2.0);
        EXPECT_EQ(t->pivotY(), -t->region().height / 2.0);
        // At text scale 0.8 the node is scaled by 1.25, which brings the smaller bitmap back to
        // design size. The field's own scale, checked below, leaves this factor out and stays 1.
        EXPECT_DOUBLE_EQ(node(*f).scaleX(), 1 / scale);
        EXPECT_DOUBLE_EQ(node(*f).scaleY(), 1 / scale);
        EXPECT_DOUBLE_EQ(f->scaleX(), 1);
        // Exact quotients, cut: the scales are whole thousandths.
        const auto permille = static_cast<std::int32_t>(std::lround(scale * 1000));
        // Whole-number division avoids a floating quotient landing just under the right value. At
        // scale 0.8 permille is 800, so a region 101 wide gives 101000 / 800 = 126.25, read back
        // as 126.
        EXPECT_EQ(f->_width(), t->region().width * 1000 / permille);
        EXPECT_EQ(f->_height(), t->region().height * 1000 / permille);
        // The public member height counts bitmap pixels, while _height() answers in design units.
        // Without a set box it follows the drawn picture.
        EXPECT_EQ(f->height, t->region().height);
    }
}

// The stored text is the rewritten markup, so the danger is to feed it back into the next drawing:
// 24 would become 48, then 96. Each way of redrawing is tried in turn against the same stored
// text.
TEST_F(FieldTest, SizesInMarkupFollowTheTextScaleOnce) {
    // A size in markup keeps its fraction, 13 * 0.8 = 10.4, unlike the field's own size, which is
    // cut to a whole number. The case of the tags and the other attributes are left as given.
    const struct {
        double scale;
        const char* text;
        const char* stored;
    } cases[] = {
        {2, "<font size='24'>A</font>", "<font size='48'>A</font>"},
        {0.8, "<font size='15'>A</font>", "<font size='12'>A</font>"},
        {0.8, "<font color='#ff0000' size='13'>A</font>", "<font color='#ff0000' size='10.4'>A</font>"},
        {0.8, "<FONT SIZE='15'>A</FONT>", "<FONT SIZE='12'>A</FONT>"},
        {2, "a<font size='10'>b</font><br><font size='5'>c</font>", "a<font size='20'>b</font><br><font size='10'>c</font>"},
        {0.8, "<font size = '15'>A</font>", "<font size = '15'>A</font>"},  // blanks: left alone
        {2, "size='24' alone", "size='24' alone"},                           // not inside a font element
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        foundation::Constants::_TEXT_SCALE = c.scale;
        MTextField* f = field(20);
        f->_setText(c.text);
        ASSERT_TRUE(f->_getText());
        EXPECT_EQ(*f->_getText(), c.stored);
        // Redraws start again from the text given, so sizes are not scaled twice.
        f->_colorRedraw(0xFF0000);
        EXPECT_EQ(*f->_getText(), c.stored);
        // Changing the field's own size redraws but does not touch sizes named in the markup.
        f->_fontSize(30);
        EXPECT_EQ(*f->_getText(), c.stored);
        // Giving the same markup again also starts from the unscaled text, so the stored sizes
        // still carry the scale once.
        f->_setText(c.text);
        EXPECT_EQ(*f->_getText(), c.stored);
    }
}

TEST_F(FieldTest, RewrittenSizeIsTheSizeDrawn) {
    foundation::Constants::_TEXT_SCALE = 2;
    // The field's own size of 10 would draw at 20 bitmap pixels. The markup's 30 overrides it and
    // becomes 60, the same as the plain field's 30 * 2.
    MTextField* big = field(10);
    big->_setText("<font size='30'>M</font>");
    MTextField* plain = field(30);
    plain->_setText("M");
    // 30 design pixels either way: 60 bitmap pixels.
    EXPECT_EQ(big->texture()->region().height, plain->texture()->region().height);
    EXPECT_EQ(big->texture()->region().width, plain->texture()->region().width);
}

TEST_F(FieldTest, EmptyTextDrawsOneBlank) {
    MTextField* f = field();
    // Before the first text there is none at all, which is distinct from an empty one.
    EXPECT_FALSE(f->_getText());
    f->_setText("");
    // An empty text is stored as one blank, so the field still has a picture and a texture to
    // show.
    ASSERT_TRUE(f->_getText());
    EXPECT_EQ(*f->_getText(), " ");
    EXPECT_NE(f->texture(), nullptr);
}

// An unchanged key keeps the texture and its single use, so repeating a text costs no drawing and
// no extra count. Listeners are still told each time, as they cannot know whether anything
// changed.
TEST_F(FieldTest, SameTextDrawsOnceAndSignalsEachTime) {
    MTextField* f = field();
    int redraws = 0;
    f->_signalRedrawFont().add([&redraws] { ++redraws; });
    f->_setText("Same");
    const auto first = f->texture();
    const std::size_t count = textures.numTextures();
    f->_setText("Same");
    EXPECT_EQ(f->texture(), first);
    EXPECT_EQ(textures.numTextures(), count);
    EXPECT_EQ(manager._uses(f->textureName()), 1u);
    EXPECT_EQ(redraws, 2);
    // A null is no text rather than an empty one: the call returns without signalling, so the
    // count stays at 2.
    f->_setText(static_cast<const char*>(nullptr));
    EXPECT_EQ(redraws, 2);
}

// The manager counts uses per key. Fields with equal content get the same key and so the same
// texture, and the texture lives until its count falls to zero.
TEST_F(FieldTest, EqualFieldsShareOneTextureUntilTheLastGivesItUp) {
    MTextField* a = field();
    MTextField* b = field();
    // The widths are set before the texts because a set width takes effect at the next drawing and
    // is part of the key.
    a->_width(200);
    b->_width(200);
    a->_setText("Shared words");
    b->_setText("Shared words");
    ASSERT_EQ(a->texture(), b->texture());
    const std::string key = a->textureName();
    EXPECT_EQ(manager._uses(key), 2u);
    EXPECT_EQ(manager._textureNames().size(), 1u);

    // This takes the count from 2 to 1. The first field forgets its texture and key, but the
    // texture has to survive because the second field still draws it.
    a->_disposeTexture();
    EXPECT_EQ(a->texture(), nullptr);
    EXPECT_TRUE(a->textureName().empty());
    EXPECT_NE(textures.getTexture(key), nullptr);
    EXPECT_EQ(b->texture(), textures.getTexture(key));

    // The last use goes, so the texture leaves the store and its key leaves the manager's list.
    b->_disposeTexture();
    EXPECT_EQ(b->texture(), nullptr);
    EXPECT_EQ(textures.getTexture(key), nullptr);
    EXPECT_TRUE(manager._textureNames().empty());
    EXPECT_FALSE(manager.isUsingAnotherMTextField(key));
}

// By default a field that changes its text does not give up the use of the earlier key. The counts
// for A, B, A therefore grow to 2 and 1 although the field shows one picture at a time.
TEST_F(FieldTest, EarlierTextsKeepTheirUses) {
    MTextField* f = field();
    f->_setText("A");
    const std::string keyA = f->textureName();
    f->_setText("B");
    const std::string keyB = f->textureName();
    f->_setText("A");
    EXPECT_EQ(manager._uses(keyA), 2u);
    EXPECT_EQ(manager._uses(keyB), 1u);
    // One call gives up one use, that of the current key: A falls from 2 to 1 and B is not
    // touched. Neither texture is removed, yet the field itself shows none.
    f->_disposeTexture();
    EXPECT_EQ(f->texture(), nullptr);
    EXPECT_NE(textures.getTexture(keyA), nullptr);  // its other use holds it
    EXPECT_NE(textures.getTexture(keyB), nullptr);
    // The next drawing of A finds it again.
    f->_setText("A");
    EXPECT_EQ(f->texture(), textures.getTexture(keyA));
}

TEST_F(FieldTest, FieldsOfOftenChangingTextsGiveUpTheOldTexture) {
    MTextField* f = field();
    // With this flag a change of key releases the old one first. "10" has a single use, so its
    // texture goes as soon as "11" is set, and a counter that changes often does not pile up
    // pictures.
    f->_disposeWhenSetText = true;
    f->_setText("10");
    const std::string old = f->textureName();
    f->_setText("11");
    EXPECT_EQ(textures.getTexture(old), nullptr);
    EXPECT_EQ(manager._textureNames(), std::vector<std::string>{f->textureName()});
}

TEST_F(FieldTest, ColourValueWaitsForTheNextTextAndColorRedrawDrawsAtOnce) {
    MTextField* f = field(24, 0xFFFFFF);
    f->_setText("Colour");
    const auto white = f->texture();
    // Assigning the value only stores it. The picture and the colour reported by _colorRedraw()
    // stay white until something draws again.
    f->_colorValue = 0x00FF00;
    EXPECT_EQ(f->texture(), white);
    EXPECT_EQ(f->_colorRedraw(), 0xFFFFFFu);
    // The text is the same, but the colour is part of the key, so this draws a new picture instead
    // of keeping the white one.
    f->_setText("Colour");
    EXPECT_NE(f->texture(), white);
    EXPECT_EQ(f->_colorRedraw(), 0x00FF00u);
    const auto green = f->texture();
    // With an argument the call stores the colour and redraws in one step, without waiting for a
    // text.
    f->_colorRedraw(0xFF0000);
    EXPECT_NE(f->texture(), green);
    EXPECT_EQ(f->_colorRedraw(), 0xFF0000u);
    // The key holds the colour as a decimal number: 0xFF0000 is 255 * 65536 = 16711680.
    EXPECT_NE(f->textureName().find("16711680"), std::string::npos);
}

TEST_F(FieldTest, ScaleSetByHandLastsUntilANewKey) {
    foundation::Constants::_TEXT_SCALE = 2;
    MTextField* f = field();
    f->_setText("Grow");
    // A scale set by hand is multiplied by the inverse of the text scale: 2 * 0.5 leaves the node
    // at 1, while the field answers 2.
    f->scaleX(2);
    f->scaleY(3);
    EXPECT_DOUBLE_EQ(node(*f).scaleX(), 1);
    // The key is unchanged, so nothing is drawn and the scales set by hand stay.
    f->_setText("Grow");
    EXPECT_DOUBLE_EQ(f->scaleX(), 2);
    EXPECT_DOUBLE_EQ(f->scaleY(), 3);
    // A new key draws a new picture and sets both scales back to 1.
    f->_setText("Shrink");
    EXPECT_DOUBLE_EQ(f->scaleX(), 1);
    EXPECT_DOUBLE_EQ(f->scaleY(), 1);
}

// Two fields equal in everything the game's key names (text, preset, size,
// colour, alignment, width) share a picture only when it would look the same.
TEST_F(FieldTest, ContentKeyHoldsTheFiltersAndTheFontReallyUsed) {
    const FilterList outline = filterList({platform::GlowFilter{0x000000, 1, 5, 5, 10, 1, false}});
    const FilterList red = filterList({platform::GlowFilter{0xFF0000, 1, 5, 5, 10, 1, false}});
    // Filters are compared by what they hold and not by which list they sit in: a separate list
    // with an equal glow still shares, while the same glow in red does not.
    const struct {
        const char* what;
        // The callback makes the second field itself, by reference to the pointer, so a case can
        // also change a global font setting after the field exists and before its text is drawn.
        std::function<void(MTextField*&)> second;
        bool shared;
    } cases[] = {
        {"equal", [&](MTextField*& f) { f = field(24, 0xFFFFFF, outline); }, true},
        {"an equal list of its own", [&](MTextField*& f) { f = field(24, 0xFFFFFF, filterList({(*outline)[0]})); }, true},
        {"other filters", [&](MTextField*& f) { f = field(24, 0xFFFFFF, red); }, false},
        {"no filters", [&](MTextField*& f) { f = field(24, 0xFFFFFF, nullptr); }, false},
        {"another current font",
         [&](MTextField*& f) {
             // The field is made under the old font and drawn under the new one. The key must
             // therefore follow the font in force at drawing time, not the one at creation.
             f = field(24, 0xFFFFFF, outline);
             MTextFieldManager::CURRENT_FONT = MTextFieldManager::_TROIKA;
         },
         false},
        {"the system-font flag",
         [&](MTextField*& f) {
             f = field(24, 0xFFFFFF, outline);
             localisation::Localization::_SYSTEM_FONT_REQUIRED = true;
         },
         false},
        {"device fonts of its own",
         [&](MTextField*& f) {
             f = field(24, 0xFFFFFF, outline);
             f->_allwaysUseSystemFonts = true;
         },
         false},
        {"another leading",
         [&](MTextField*& f) {
             f = field(24, 0xFFFFFF, outline);
             f->_lineHeight(6);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases change these two globals, so each round puts them back before its first field is
        // drawn. Otherwise both fields would see the changed setting and share a picture.
        MTextFieldManager::CURRENT_FONT = MTextFieldManager::_WALIBI_HOLAND;
        localisation::Localization::_SYSTEM_FONT_REQUIRED = false;
        MTextField* first = field(24, 0xFFFFFF, outline);
        first->_setText("One line<br>and two");
        MTextField* second = nullptr;
        c.second(second);
        second->_setText("One line<br>and two");
        EXPECT_EQ(first->texture() == second->texture(), c.shared);
        EXPECT_EQ(first->textureName() == second->textureName(), c.shared);
        // Both uses are given up, so no picture of this round can be found by the next.
        first->_disposeTexture();
        second->_disposeTexture();
    }
}

// Either the global flag or the field's own one is enough to switch to the device font. The width
// proves which font was drawn, and the key must name the family in use.
TEST_F(FieldTest, SystemFontFlagDrawsWithTheDeviceFont) {
    const struct {
        bool flag;
        bool own;
        const char* family;
    } cases[] = {{false, false, MTextFieldManager::_WALIBI_HOLAND.c_str()},
                 {true, false, platform::FontRegistry::DEVICE_FAMILY},
                 {false, true, platform::FontRegistry::DEVICE_FAMILY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        localisation::Localization::_SYSTEM_FONT_REQUIRED = c.flag;
        MTextField* f = field(24);
        f->_allwaysUseSystemFonts = c.own;
        f->_setText("Wide words here");
        platform::TextLayoutOptions o;
        // The style still names walibi-holland; this option makes the engine measure with the
        // device font instead.
        o.deviceFonts = c.flag || c.own;
        const platform::TextLayout layout =
            engine.layoutMarkup("Wide words here", drawnStyle(MTextFieldManager::_WALIBI_HOLAND, 24), o);
        EXPECT_EQ(f->texture()->region().width, static_cast<std::int32_t>(layout.width + 10));
        EXPECT_NE(f->textureName().find(std::string("_") + c.family + "_"), std::string::npos) << f->textureName();
    }
    // The two fonts differ in width, so the check above tells them apart.
    const double walibi = engine.layoutPlain("Wide words here", drawnStyle("walibi-holland", 24), {}).width;
    platform::TextLayoutOptions device;
    device.deviceFonts = true;
    EXPECT_NE(walibi, engine.layoutPlain("Wide words here", drawnStyle("walibi-holland", 24), device).width);
}

TEST_F(FieldTest, PlayerTextIsShownAsItStands) {
    // A name that is itself valid markup: shown as markup it would change size and colour and
    // break the line.
    const std::string nick = "<font size='90' color='#ff0000'>Bo</font> & <br>";
    MTextField* player = field(24);
    player->_setPlainText(nick);
    ASSERT_TRUE(player->_getText());
    // The field keeps the escaped form, so the size '90' inside it is not taken for a font size
    // and multiplied by the text scale.
    EXPECT_EQ(*player->_getText(), platform::TextMarkup::escape(nick));  // nothing rewritten
    // Laying out the raw name as plain text gives the size that the escaped form must have once
    // drawn.
    const platform::TextLayout literal =
        engine.layoutPlain(nick, drawnStyle(MTextFieldManager::_WALIBI_HOLAND, 24), {});
    EXPECT_EQ(player->texture()->region().width, static_cast<std::int32_t>(literal.width + 10));
    EXPECT_EQ(player->texture()->region().height, static_cast<std::int32_t>(literal.height + 10));
    // As markup the same text would be one big red word on two lines.
    MTextField* markup = field(24);
    markup->_setText(nick);
    EXPECT_GT(markup->texture()->region().height, player->texture()->region().height);
}

TEST_F(FieldTest, SetWidthWrapsWordsAndAutoSizeUndoesIt) {
    foundation::Constants::_TEXT_SCALE = 2;
    MTextField* f = field(20);
    const std::string text = "several words that cannot stand on one short line";
    f->_setText(text);
    const std::int32_t oneLine = f->texture()->region().height;
    const std::int32_t natural = f->texture()->region().width;
    // The width is given in design units: 100 at text scale 2 is 200 bitmap pixels. It can be read
    // back at once, but the picture changes only with the next text.
    f->_width(100);
    EXPECT_EQ(f->_width(), 100);
    EXPECT_EQ(f->texture()->region().width, natural);  // nothing drawn yet
    f->_setText(text);
    // A set width fixes the picture at exactly 200 pixels, with no padding added on top.
    EXPECT_EQ(f->texture()->region().width, 200);
    // Padding of 10 is counted once per picture, so two equal lines would measure 2 * oneLine -
    // 10. With a single line of 58 that is 106, and anything taller has wrapped onto more than two
    // lines.
    EXPECT_GT(f->texture()->region().height, 2 * oneLine - 10);
    f->_widthAutoSize();
    f->_setText(text);
    EXPECT_EQ(f->texture()->region().width, natural);
    EXPECT_EQ(f->texture()->region().height, oneLine);
}

TEST_F(FieldTest, VerticalCentringShiftsTheNodeNotY) {
    foundation::Constants::_TEXT_SCALE = 2;
    MTextField* f = field(20);
    // Positions are cut to whole numbers, so 50.9 is kept as 50.
    f->y(50.9);
    // A box 100 high in design units is 200 bitmap pixels at this scale.
    f->_height(100);
    EXPECT_EQ(f->height, 200);
    f->_alignVC();
    f->_setText("Middle");
    const std::int32_t drawn = f->texture()->region().height;
    EXPECT_EQ(f->height, 200);  // a set box keeps its height
    // Half the spare height is counted in bitmap pixels, brought to design units by 1 / 2, then
    // cut. A picture 61 high gives (200 - 61) / 2 = 69.5, then 34.75, so a shift of 34.
    const std::int32_t shift = static_cast<std::int32_t>((200 - drawn) / 2.0 * 0.5);
    EXPECT_GT(shift, 0);
    // The field answers with the position it was given and the node alone carries the shift, so
    // reading y and writing it back does not move the text.
    EXPECT_DOUBLE_EQ(f->y(), 50);
    EXPECT_DOUBLE_EQ(node(*f).y(), 50 + shift);
    f->y(10);
    EXPECT_DOUBLE_EQ(node(*f).y(), 10 + shift);
    f->x(10.7);
    EXPECT_DOUBLE_EQ(f->x(), 10);
    // The cut goes toward zero, so -3.5 becomes -3 and not -4.
    f->x(-3.5);
    EXPECT_DOUBLE_EQ(f->x(), -3);
}

TEST_F(FieldTest, AlignmentIsAWordOfThree) {
    MTextField* f = field();
    EXPECT_EQ(f->_align(), "left");
    f->_alignC();
    EXPECT_EQ(f->_align(), "center");
    f->_align("right");
    EXPECT_EQ(f->_align(), "right");
    // An unknown word is refused before anything is stored, so the earlier alignment stays.
    EXPECT_THROW(f->_align("middle"), platform::IllegalOperationError);
    EXPECT_EQ(f->_align(), "right");
}

TEST_F(FieldTest, FieldWithoutManagerRaisesButIgnoresNoText) {
    MTextField loose(nullptr, "", "walibi-holland", 24);
    // A missing text is turned away before the manager is looked for, so a field without one
    // raises only when there is something to draw.
    EXPECT_NO_THROW(loose._setText(static_cast<const char*>(nullptr)));
    // The message is compared as well as the type, so EXPECT_THROW would not be enough here.
    try {
        loose._setText("text");
        FAIL() << "no error";
    } catch (const platform::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "don't directly use MTextField! use MTextFieldManager.createNewTextField");
    }
}

TEST_F(FieldTest, DisposingGivesUpTheTextureOnceAndForAll) {
    platform::Node parent;
    MTextField* f = field();
    parent.addChild(*f);
    f->_setText("Gone");
    const std::string key = f->textureName();
    // This was the key's only use, so the texture goes too. The field also leaves its parent and
    // lets go of its filters.
    f->dispose();
    EXPECT_EQ(textures.getTexture(key), nullptr);
    EXPECT_EQ(f->parent(), nullptr);
    EXPECT_EQ(f->filters(), nullptr);
    // A second call has nothing left to give up and must not lower a count again.
    EXPECT_NO_THROW(f->dispose());
    EXPECT_THROW(f->_setText("Back"), platform::IllegalOperationError);
}

// Three keys are listed although there are two fields, because the first field still holds the use
// of "A". The manager's list, not what the fields show, decides what is released.
TEST_F(FieldTest, ManagerDisposeReleasesEveryTextureItListed) {
    MTextField* a = field();
    MTextField* b = field();
    a->_setText("A");
    a->_setText("AA");
    b->_setText("B");
    EXPECT_EQ(manager._textureNames().size(), 3u);
    const std::size_t before = textures.numTextures();
    manager._dispose();
    EXPECT_EQ(textures.numTextures(), before - 3);
    EXPECT_TRUE(manager._textureNames().empty());
    EXPECT_EQ(a->texture(), nullptr);
    EXPECT_EQ(b->texture(), nullptr);
}

TEST_F(FieldTest, FieldsTakeTheDisposeAfterUploadSetting) {
    for (const bool flag : {false, true}) {
        foundation::Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = flag;
        // The field copies the setting when it is made, so a new one is needed for each value of
        // the flag.
        EXPECT_EQ(field()->_disposeBitmapDataWhenLoadedOnGpu, flag);
    }
}

// Size 2 in colour 1234567 and size 21 in colour 234567 run together alike.
TEST_F(FieldTest, ContentKeysOfDifferentContentNeverReadAlike) {
    // Written without a separator both would read 21234567, as 2 before 1234567 and as 21 before
    // 234567. The key has to keep the two numbers apart, or the second field would show the first
    // one's picture.
    MTextField* small = field(2, 1234567);
    MTextField* large = field(21, 234567);
    small->_setText("Twin");
    large->_setText("Twin");
    EXPECT_NE(small->textureName(), large->textureName());
    EXPECT_NE(small->texture(), large->texture());
}

// A set width is kept in bitmap pixels, cut, and read back cut: what the cut
// takes is lost, but no pixel goes to a rounding error of the division.
TEST_F(FieldTest, SetWidthReadsBackWhatTheBitmapHolds) {
    const struct {
        double scale;
        std::int32_t set, read;
    } cases[] = {
        {0.8, 150, 150}, {0.8, 262, 261}, {0.8, 35, 35}, {0.8, 101, 100},
        {1.5, 101, 100}, {1.5, 262, 262}, {2.0, 101, 101}, {1.0, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        SCOPED_TRACE(c.set);
        foundation::Constants::_TEXT_SCALE = c.scale;
        MTextField* f = field(20);
        f->_width(c.set);
        EXPECT_EQ(f->_width(), c.read);
    }
}
