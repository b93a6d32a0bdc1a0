/*
 * Runs the button widgets and the shapes they are drawn with on a headless runtime and a null
 * renderer. Pointer events go in through the runtime, and the tests read back signals, sound
 * counts, sizes and colours. Widgets prepares static state that outlives a test, such as the text
 * scale, the picture ids and the texture database, so it has to exist before the first widget is
 * built. The click sound is gated by the runtime's clock, which is why tests advance the time
 * between clicks whose sounds they count.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "gstage/GraphicsDatabase.h"
#include "gstage/UserData.h"
#include "localisation/Localization.h"
#include "gui/BorderClassicSkin.h"
#include "gui/Button.h"
#include "gui/ButtonMorvi.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/ButtonMorviTimer.h"
#include "gui/BuyWorldButton.h"
#include "gui/MorviShape.h"
#include "gui/Scale9Sprite.h"
#include "gui/ShapeClassic.h"
#include "gui/StaticManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "soundEngine/SoundModel.h"
#include "support/GuiWorld.h"

using morvi::config::BitmapkontextNames;
using morvi::gstage::UserData;
using morvi::gui::ButtonMorvi;
using morvi::gui::ButtonMorviIcon;
using morvi::gui::ButtonMorviTimer;
using morvi::gui::BuyWorldButton;
using morvi::gui::MorviShape;
using morvi::gui::Scale9Sprite;
using morvi::gui::StaticManager;
using morvi::platform::test::solidPicture;

namespace {

// A started null renderer on a headless runtime, the fonts, the click sound's
// model on the runtime's timer and a few button pictures in the database.
struct Widgets {
    // The runtime comes first because members are built in order and destroyed in reverse: the
    // renderer takes its stage and the sound model asks it for the time.
    morvi::platform::HeadlessRuntime rt;
    morvi::platform::NullRenderer renderer{rt.stage()};
    morvi::platform::TtfTextEngine engine{morvi::platform::FontRegistry{}};
    std::shared_ptr<morvi::gstage::GraphicsDatabase> db;
    // The timer lambda holds this, so a Widgets object must not be copied or moved.
    morvi::soundEngine::SoundModel sound{[this] { return rt.getTimer(); }};

    // The renderer is started before textures are made from it, and each picture's id goes into
    // its static slot before a test builds a widget. The picture sizes given here are the numbers
    // that the tests calculate with.
    Widgets() {
        // Whole design pixels for the label widths read back.
        morvi::foundation::Constants::_TEXT_SCALE = 1;
        renderer.start(morvi::platform::RendererConfig{});
        morvi::testsupport::GuiWorld::pools();
        morvi::testsupport::GuiWorld::fonts(engine, renderer.textures());
        db = std::make_shared<morvi::gstage::GraphicsDatabase>(renderer.textures());
        morvi::config::GraphicsDatabase::_setDatabase(db);
        BitmapkontextNames::plain50x50 = add("plain50x50", 50, 50);
        BitmapkontextNames::buttonBg1 = add("buttonBg1", 224, 70);
        BitmapkontextNames::buttonBgShell3 = add("buttonBgShell3", 300, 120);
        BitmapkontextNames::buttonBgRec1 = add("buttonBgRec1", 70, 70);
        BitmapkontextNames::softCurrency = add("softCurrency", 40, 40);
        BitmapkontextNames::buttonWBuyWorld = add("buttonWBuyWorld", 260, 70);
        sound._init();
        rt.advanceTime(1000);  // clear of the sound gate of any earlier test
    }
    // The frame pictures of the bordered button, 4 x 4 each.
    void addFrame() {
        const auto ids = frameIds();
        for (std::size_t i = 0; i < ids.size(); ++i) *ids[i] = add("ln" + std::to_string(i), 4, 4);
    }
    static std::array<std::int32_t*, 9> frameIds() {
        return {&BitmapkontextNames::ln_topLine,        &BitmapkontextNames::ln_bottomLine,
                &BitmapkontextNames::ln_lefLine,        &BitmapkontextNames::ln_rightLine,
                &BitmapkontextNames::ln_leftTopCorner,  &BitmapkontextNames::ln_rightTopCorner,
                &BitmapkontextNames::ln_leftBottomCorner, &BitmapkontextNames::ln_rightBottomCorner,
                &BitmapkontextNames::ln_backGround};
    }
    std::int32_t add(const std::string& name, int w, int h) {
        return db->_addTexture(name, renderer.textures().createTexture(name, solidPicture(w, h)));
    }
    void tap(double x, double y) { press(x, y, x, y); }
    // Gives the whole press, move and release before a single step. When the release point differs
    // from the press point this is a drag. The pointer stays at the release point, so a roll-over
    // lasts until a later move.
    void press(double x, double y, double upX, double upY) {
        rt.pointerDown(x, y);
        rt.pointerMove(upX, upY);
        rt.pointerUp(upX, upY);
        rt.step();
    }
};

// What a click signal heard: "-" for no user data, else the int sent.
struct Heard {
    std::vector<std::string> calls;
    // User data of a type other than int is logged as "?", so it can't pass for missing data.
    void operator()(const UserData& d) {
        calls.push_back(!d.has() ? "-" : d.get<int>() ? std::to_string(*d.get<int>()) : "?");
    }
};

}  // namespace

TEST(Scale9Sprite, NineSlicesKeepCornersAndStretchEdges) {
    morvi::platform::HeadlessRuntime rt;
    morvi::platform::NullRenderer renderer{rt.stage()};
    renderer.start(morvi::platform::RendererConfig{});
    // A 40 x 30 picture, trimmed to 30 x 20 in the atlas: the UVs go by the untrimmed size.
    auto base = renderer.textures().createTexture("panel", solidPicture(30, 20));
    // The trim takes 5 pixels off each side: 30 + 2 * 5 = 40 wide and 20 + 2 * 5 = 30 high.
    auto texture = std::make_shared<morvi::platform::Texture>("panelTrimmed", base->page(), base->region(),
                                                              morvi::platform::TextureTrim{5, 5, 40, 30});
    Scale9Sprite panel(100, 50, 6, 8, 10, 12);  // centre 100 x 50; top, bottom, left, right
    // The sprite's size is the centre plus its borders: 10 + 100 + 12 = 122 and 6 + 50 + 8 = 64.
    EXPECT_DOUBLE_EQ(panel._getWidth(), 122);
    EXPECT_DOUBLE_EQ(panel._getHeight(), 64);
    panel._setTexture(texture);
    ASSERT_TRUE(panel.isMesh());
    const auto v = panel.meshVertices();
    const auto uv = panel.meshUvs();
    // Nine slices of two triangles, six corners each with an x and a y: 9 * 6 * 2 = 108 floats.
    ASSERT_EQ(v.size(), 108u);
    ASSERT_EQ(uv.size(), 108u);
    struct Slice {
        const char* name;
        double tx, ty, tw, th;  // target
        double sx, sy, sw, sh;  // source, untrimmed pixels of 40 x 30
    };
    // Slices are listed row by row, in the order of the mesh. Borders keep their size from source
    // to target, and the centre gets what is left of the source: 40 - 10 - 12 = 18 wide and 30 - 6
    // - 8 = 16 high.
    const std::array<Slice, 9> table{{
        {"top-left", 0, 0, 10, 6, 0, 0, 10, 6},
        {"top", 10, 0, 100, 6, 10, 0, 18, 6},
        {"top-right", 110, 0, 12, 6, 28, 0, 12, 6},
        {"left", 0, 6, 10, 50, 0, 6, 10, 16},
        {"centre", 10, 6, 100, 50, 10, 6, 18, 16},
        {"right", 110, 6, 12, 50, 28, 6, 12, 16},
        {"bottom-left", 0, 56, 10, 8, 0, 22, 10, 8},
        {"bottom", 10, 56, 100, 8, 10, 22, 18, 8},
        {"bottom-right", 110, 56, 12, 8, 28, 22, 12, 8},
    }};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Slice& s = table[i];
        SCOPED_TRACE(s.name);
        // Corner order of the two triangles: top-left, top-right, bottom-left, then top-right,
        // bottom-right, bottom-left.
        const double tx[6] = {s.tx, s.tx + s.tw, s.tx, s.tx + s.tw, s.tx + s.tw, s.tx};
        const double ty[6] = {s.ty, s.ty, s.ty + s.th, s.ty, s.ty + s.th, s.ty + s.th};
        const double sx[6] = {s.sx, s.sx + s.sw, s.sx, s.sx + s.sw, s.sx + s.sw, s.sx};
        const double sy[6] = {s.sy, s.sy, s.sy + s.sh, s.sy, s.sy + s.sh, s.sy + s.sh};
        for (std::size_t c = 0; c < 6; ++c) {
            // Each slice takes 12 floats. The top-right corner of the centre, slice 4 and corner
            // 1, starts at 4 * 12 + 2 = 50, where x must be 110.
            const std::size_t k = i * 12 + c * 2;
            EXPECT_FLOAT_EQ(v[k], static_cast<float>(tx[c]));
            EXPECT_FLOAT_EQ(v[k + 1], static_cast<float>(ty[c]));
            // Source pixels become fractions of the untrimmed picture: the right edge of the top
            // slice is 28 / 40 = 0.7.
            EXPECT_FLOAT_EQ(uv[k], static_cast<float>(sx[c] / 40));
            EXPECT_FLOAT_EQ(uv[k + 1], static_cast<float>(sy[c] / 30));
        }
    }
}

TEST(Scale9Sprite, PictureOfOnlyTheBordersStretchesOneColumnOverTheCentre) {
    morvi::platform::HeadlessRuntime rt;
    morvi::platform::NullRenderer renderer{rt.stage()};
    renderer.start(morvi::platform::RendererConfig{});
    // The left and right borders of 10 use up all 20 source columns, so the centre has a source
    // width of 0. This must still give a valid mesh.
    Scale9Sprite panel(80, 10, 5, 5, 10, 10);
    panel._setTexture(renderer.textures().createTexture("thin", solidPicture(20, 20)));
    const auto uv = panel.meshUvs();
    const auto v = panel.meshVertices();
    // The top slice: no source width, the full target centre width.
    EXPECT_FLOAT_EQ(uv[12], 0.5f);
    EXPECT_FLOAT_EQ(uv[14], 0.5f);
    EXPECT_FLOAT_EQ(v[12], 10);
    EXPECT_FLOAT_EQ(v[14], 90);
}

TEST(MorviShape, SizeIdsPickTheBackgroundAndTheShellScaleStays) {
    Widgets w;
    MorviShape shape;
    shape._setSize(MorviShape::SIZE_SHELL_3);
    // The reported size is that of the picture, 300 x 120, although the shell is drawn at 1 / 1.66
    // of it.
    EXPECT_EQ(shape._width(), 300);
    EXPECT_EQ(shape._height, 120);
    EXPECT_DOUBLE_EQ(shape._getGraphics()->_getOffsetScale(), 1 / 1.66);
    shape._setSize(MorviShape::SIZE_1);
    EXPECT_EQ(shape._width(), 224);
    EXPECT_EQ(shape._getGraphics()->_getGTexture()->id(), "buttonBg1");
    // Going back to a plain size changes the texture but not the offset scale, so a reused shape
    // goes on drawing at the shell's scale.
    EXPECT_DOUBLE_EQ(shape._getGraphics()->_getOffsetScale(), 1 / 1.66);
    shape._setSize(7);  // not in the table: the texture stays
    EXPECT_EQ(shape._getGraphics()->_getGTexture()->id(), "buttonBg1");
    EXPECT_EQ(shape._width(), 224);
    shape._width(112);
    // Setting a width scales the picture, 112 / 224 = 0.5; the offset scale is not part of this
    // value.
    EXPECT_DOUBLE_EQ(shape._getGraphics()->scaleX(), 0.5);
    // Unlike an unknown id, EMPTY takes the texture away, and both sizes then read 0.
    shape._setSize(MorviShape::EMPTY);
    EXPECT_EQ(shape._getGraphics()->_getGTexture(), nullptr);
    EXPECT_EQ(shape._width(), 0);
    EXPECT_EQ(shape._height, 0);
}

TEST(ShapeClassic, FractionalSizeIsCut) {
    Widgets w;
    // The cast cuts 150.7 to 150 before the constructor sees it. Stretching the 50 pixel picture
    // to 150 gives the scale of 3.
    morvi::gui::ShapeClassic shape(static_cast<std::int32_t>(150.7), 20);
    EXPECT_EQ(shape._widht, 150);
    EXPECT_DOUBLE_EQ(shape._getGraphics()->scaleX(), 3);
}

TEST(ButtonMorvi, TapAreaFollowsTheDrawnBackground) {
    Widgets w;
    ButtonMorvi label;  // id 0: the 224 x 70 picture
    EXPECT_EQ(label.m_buttonArea->_widht, 224);
    EXPECT_EQ(label._text->_width(), 224);
    // The tap area takes the drawn size, cut to whole pixels: 300 / 1.66 = 180.7 becomes 180. The
    // label keeps the unscaled 300, so the two widths differ for a shell.
    ButtonMorvi shell(nullptr, 22, 20, -30, 34);
    EXPECT_EQ(shell.m_buttonArea->_widht, 180);  // int(300 / 1.66)
    EXPECT_EQ(shell.m_buttonArea->_height, 72);  // int(120 / 1.66)
    EXPECT_EQ(shell._text->_width(), 300);
    EXPECT_DOUBLE_EQ(shell._text->x(), -30);
    EXPECT_DOUBLE_EQ(shell._text->y(), 59);
    // With no background to measure, the tap area falls back to 150 x 70 and the label takes the
    // same width.
    ButtonMorvi bare(nullptr, -1);
    EXPECT_EQ(bare.m_buttonArea->_widht, 150);
    EXPECT_EQ(bare.m_buttonArea->_height, 70);
    EXPECT_EQ(bare._text->_width(), 150);
    // Background, label, then the invisible tap area on top.
    auto* root = label._getGraphics();
    ASSERT_EQ(root->numChildren(), 3u);
    EXPECT_EQ(root->getChildAt(2), label.m_buttonArea->_getGraphics());
    // The area has alpha 0 but must still take the pointer, so it can't be hidden with
    // visible(false) instead.
    EXPECT_DOUBLE_EQ(label.m_buttonArea->_getGraphics()->alpha(), 0);
}

TEST(ButtonMorvi, TapsDispatchTheUserDataThenTheGatedSound) {
    Widgets w;
    // User data 0 is a real value and must reach the listener as "0", apart from the button that
    // has none.
    ButtonMorvi zero(0);
    ButtonMorvi none;
    w.renderer.root().addChild(*zero._getGraphics());
    w.renderer.root().addChild(*none._getGraphics());
    // Moves the second button clear of the first, which is 70 pixels high, so each tap can hit one
    // of them only.
    none._getGraphics()->y(200);
    Heard heard;
    std::vector<int> soundsAtDispatch;
    zero.SIGNAL_CLICK.add([&](const UserData& d) {
        heard(d);
        // Sampled inside the listener: a count of 0 here shows that the sound starts after the
        // signal has been sent.
        soundsAtDispatch.push_back(w.sound._getPlayedCount());
    });
    none.SIGNAL_CLICK.add([&](const UserData& d) { heard(d); });

    w.tap(50, 30);
    EXPECT_EQ(soundsAtDispatch, std::vector<int>{0});  // the signal comes before the sound
    EXPECT_EQ(w.sound._getPlayedCount(), 1);
    EXPECT_EQ(w.sound._getLastPlayedID(), 21);
    w.tap(50, 230);  // another button within 120 ms: one sound
    EXPECT_EQ(w.sound._getPlayedCount(), 1);
    // Goes past the 120 ms gate, so the unchanged count below comes from the disabled sound and
    // not from the gate.
    w.rt.advanceTime(200);
    none._disableDefaultSound = true;
    w.tap(50, 230);
    EXPECT_EQ(w.sound._getPlayedCount(), 1);
    none._setUserData(7);
    w.tap(50, 230);
    w.press(50, 30, 500, 500);  // released elsewhere: no click
    // The button without data was tapped twice before it got its 7, hence two "-". Neither the
    // gate nor the disabled sound stops a click signal, and the drag adds nothing.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"0", "-", "-", "7"}));
}

TEST(ButtonMorvi, PressAndReleaseSignalsAreMadeOnceAndFollowThePointer) {
    Widgets w;
    ButtonMorvi button(5);
    w.renderer.root().addChild(*button._getGraphics());
    // Both calls must give the same signal object; a new one on the second call would lose the
    // listeners added to the first.
    EXPECT_EQ(&button._getMouseDown(), &button._getMouseDown());
    Heard down, up, clicks;
    button._getMouseDown().add([&](const UserData& d) { down(d); });
    button._getMouseUp().add([&](const UserData& d) { up(d); });
    button.SIGNAL_CLICK.add([&](const UserData& d) { clicks(d); });
    // A press that ends outside the button sends the press signal alone: no release and no click.
    w.press(50, 30, 500, 500);
    EXPECT_EQ(down.calls, std::vector<std::string>{"5"});
    EXPECT_TRUE(up.calls.empty());
    EXPECT_TRUE(clicks.calls.empty());
    w.rt.advanceTime(200);
    // Taking the count first keeps the check to the one tap that follows, whatever was played
    // before.
    const int before = w.sound._getPlayedCount();
    w.tap(50, 30);
    EXPECT_EQ(down.calls.size(), 2u);
    EXPECT_EQ(up.calls, std::vector<std::string>{"5"});
    EXPECT_EQ(clicks.calls, std::vector<std::string>{"5"});
    EXPECT_EQ(w.sound._getPlayedCount(), before + 1);  // the click's, not the press's
}

TEST(ButtonMorvi, RollOverBrightensAndMakesTheBackgroundOpaque) {
    Widgets w;
    ButtonMorvi button;
    w.renderer.root().addChild(*button._getGraphics());
    auto* bg = button.m_bgTexture->_getGraphics();
    // Half transparent at the start, to show that rolling over sets the alpha to 1. Rolling out
    // resets the colour only; the 0.5 doesn't come back.
    bg->alpha(0.5);
    w.rt.pointerMove(50, 30);
    w.rt.step();
    EXPECT_DOUBLE_EQ(bg->red(), 2);
    EXPECT_DOUBLE_EQ(bg->blue(), 2);
    EXPECT_DOUBLE_EQ(bg->alpha(), 1);
    w.rt.pointerMove(600, 600);
    w.rt.step();
    EXPECT_DOUBLE_EQ(bg->red(), 1);
    EXPECT_DOUBLE_EQ(bg->alpha(), 1);
}

TEST(ButtonMorviIcon, TheBackgroundOrTheIconTakesTheTaps) {
    Widgets w;
    // This button has a background, so the whole 70 x 70 picture takes taps. The next one is
    // EMPTY, and only its icon does.
    ButtonMorviIcon framed(MorviShape::SIZE_RECT_1, BitmapkontextNames::softCurrency, 3, 10, 10);
    ButtonMorviIcon bare(MorviShape::EMPTY, BitmapkontextNames::softCurrency, nullptr, 0, 0, 1);
    w.renderer.root().addChild(*framed._getGraphics());
    w.renderer.root().addChild(*bare._getGraphics());
    bare._getGraphics()->x(300);
    EXPECT_EQ(framed._getIconTexture()->id(), "softCurrency");
    EXPECT_DOUBLE_EQ(framed.m_icon->_getOffsetScale(), 1 / 1.66);
    Heard heard;
    framed.SIGNAL_CLICK.add([&](const UserData& d) { heard(d); });
    bare.SIGNAL_CLICK.add([&](const UserData& d) { heard(d); });

    // The icon is drawn about 24 pixels wide, 40 / 1.66, starting at 10, so 65 lies well beyond
    // it.
    w.tap(65, 65);  // on the 70 x 70 background, off the icon
    EXPECT_EQ(w.sound._getPlayedCount(), 1);
    // Past the sound gate, so the second button's click is heard as well and the count reaches 2.
    w.rt.advanceTime(200);
    w.tap(350, 50);  // beside the 40 x 40 icon: no background there
    w.tap(320, 20);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"3", "-"}));
    EXPECT_EQ(w.sound._getPlayedCount(), 2);
    EXPECT_DOUBLE_EQ(bare.m_icon->red(), 1.25);  // the pointer rests on the icon
    EXPECT_DOUBLE_EQ(bare.m_bgTexture->_getGraphics()->red(), 1);
    bare._rollOverEffectEnabled = false;
    w.rt.pointerMove(600, 600);
    w.rt.step();
    EXPECT_DOUBLE_EQ(bare.m_icon->red(), 1.25);  // the effect is off: no roll-out either
}

TEST(BorderClassicSkin, CornersLieInsideOverTheLineEnds) {
    Widgets w;
    // The skin needs the frame pictures, so their ids must be set before it is built.
    w.addFrame();
    morvi::gui::BorderClassicSkin skin(120, 38);
    w.renderer.root().addChild(*skin._getGraphics());
    w.renderer.render();
    // Every drawn piece lies inside 0..120 x 0..38; lines run the full size.
    auto* root = skin._getGraphics();
    ASSERT_EQ(root->numChildren(), 9u);
    for (std::size_t i = 0; i < root->numChildren(); ++i) {
        auto* n = static_cast<morvi::gstage::GSpriteElementary*>(root->getChildAt(i));
        const auto& t = *n->_getGTexture();
        // The pivot is measured from the picture's centre.
        const double px = n->x() - (2 + t.pivotX()) * n->Node::scaleX();
        const double py = n->y() - (2 + t.pivotY()) * n->Node::scaleY();
        const double pw = 4 * n->Node::scaleX(), ph = 4 * n->Node::scaleY();
        SCOPED_TRACE(i);
        EXPECT_GE(px, 0);
        EXPECT_GE(py, 0);
        EXPECT_LE(px + pw, 120);
        EXPECT_LE(py + ph, 38);
        // Children 1 to 4 are the lines, so the order in which the skin adds its pieces matters
        // here.
        if (i == 1 || i == 2) {
            EXPECT_DOUBLE_EQ(pw, 120);  // top and bottom lines
        }
        if (i == 3 || i == 4) {
            EXPECT_DOUBLE_EQ(ph, 38);  // left and right lines
        }
    }
}

TEST(ButtonMorviTimer, CountsDownWholeSecondsWhileTakingNoTaps) {
    Widgets w;
    // The button gets its clock as a function, so the test decides when time passes.
    ButtonMorviTimer button([&w] { return w.rt.getTimer(); });
    w.renderer.root().addChild(*button._getGraphics());
    Heard clicks;
    button.SIGNAL_CLICK.add([&](const UserData& d) { clicks(d); });
    button._setTimer(0, false);  // unlocked already: nothing changes
    EXPECT_TRUE(button._getGraphics()->visible());
    EXPECT_EQ(button._getGraphics()->numChildren(), 3u);

    // With true the button stays in view while locked: a counter is added as fourth child and the
    // label is hidden.
    button._setTimer(3000, true);
    EXPECT_TRUE(button._showedTimer());
    ASSERT_EQ(button._getGraphics()->numChildren(), 4u);
    auto* counter = static_cast<morvi::fonts::MTextField*>(button._getGraphics()->getChildAt(3));
    EXPECT_FALSE(button._text->visible());
    std::vector<std::string> shown;
    // The counter shows the whole seconds left plus one: 2999 and 2000 both give 2 + 1 = 3, while
    // 1999 gives 1 + 1 = 2.
    for (std::int64_t step : {1, 999, 1, 999, 1, 999}) {  // 2999, 2000, 1999, 1000, 999, 0 left
        w.rt.advanceTime(step);
        button._update();
        shown.push_back(counter->_getText().value_or(""));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "3", "2", "2", "1", "1"}));  // 0 ms left still shows 1
    // The lock ends only once the time has gone past its end, here at 3001 ms. The update then
    // removes the counter and brings the label back.
    w.rt.advanceTime(1);
    button._update();
    EXPECT_FALSE(button._showedTimer());
    EXPECT_EQ(button._getGraphics()->numChildren(), 3u);
    EXPECT_TRUE(button._text->visible());

    button._setTimer(500, true);
    w.tap(50, 30);  // locked: the tap goes nowhere
    EXPECT_TRUE(clicks.calls.empty());
    // A time of 0 unlocks at once, with no _update() needed before the next tap counts.
    button._setTimer(0, true);
    w.tap(50, 30);
    EXPECT_EQ(clicks.calls, std::vector<std::string>{"-"});

    button._setTimer(3000, false);  // the whole button is gone while locked
    EXPECT_FALSE(button._getGraphics()->visible());
    // A negative time unlocks just as 0 does, and the hidden button is visible again straight
    // away.
    button._setTimer(-1, false);
    EXPECT_TRUE(button._getGraphics()->visible());
    EXPECT_FALSE(button._showedTimer());
}

TEST(BuyWorldButton, PriceWithCoinOrUnlockTextCentredOnTheBackground) {
    Widgets w;
    // Languages are static state, so English is chosen here before the literal "UNLOCK" is
    // compared.
    morvi::localisation::Localization::_initLanguages(morvi::localisation::Localization::_LNG_ENGLISH);
    BuyWorldButton button;
    auto* root = button._getGraphics();
    ASSERT_EQ(root->numChildren(), 3u);  // background, tap area, then the group on top
    auto* group = root->getChildAt(2);
    auto* coin = group->getChildAt(0);
    EXPECT_EQ(group->getChildAt(1), button._text);
    EXPECT_DOUBLE_EQ(button._text->x(), 44);
    EXPECT_DOUBLE_EQ(button._text->y(), 25);
    button._setValue(500);
    EXPECT_EQ(button._text->_getText().value_or(""), "500");
    EXPECT_TRUE(coin->visible());
    // The row is the text plus 45 pixels, centred in the 260 pixel background and cut to whole
    // pixels. A text 56 wide gives (260 - 101) * 0.5 = 79.5, so x is 79.
    EXPECT_DOUBLE_EQ(group->x(), static_cast<int>((260 - (button._text->_width() + 45)) * 0.5));
    EXPECT_DOUBLE_EQ(group->y(), 6);
    button._setValue(0);
    EXPECT_EQ(button._text->_getText().value_or(""), "UNLOCK");
    EXPECT_FALSE(coin->visible());
    // Without the coin, 84 is added to the text's width in place of 45, so the group has to be
    // placed anew whenever the value changes.
    EXPECT_DOUBLE_EQ(group->x(), static_cast<int>((260 - (button._text->_width() + 84)) * 0.5));
}

TEST(BuyWorldButton, APriceSetAfterTheUnlockTextStaysThroughALanguageChange) {
    using morvi::localisation::Localization;
    Widgets w;
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    BuyWorldButton button;
    // The unlock text follows the language. Setting a price afterwards has to end that, or the
    // language change would write over the 500.
    button._setValue(0);
    button._setValue(500);
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_EQ(button._text->_getText().value_or(""), "500");
    button._setValue(0);
    EXPECT_EQ(button._text->_getText().value_or(""), Localization::_getLocalization("#BUTTON_UNLOCK"));
    // No _setValue comes before the last check: the unlock text has to follow the language by
    // itself. It also leaves English set for the tests that run later.
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_EQ(button._text->_getText().value_or(""), "UNLOCK");
}

TEST(Button, ClicksSilentlyAndTintsTheFrameOnRollOver) {
    Widgets w;
    w.addFrame();
    morvi::gui::Button button(std::string("ok"));
    w.renderer.root().addChild(*button._getGraphics());
    std::vector<std::string> heard;
    // The fallback "-" stands for a click that carries no string.
    button.SIGNAL_CLICK.add([&](const UserData& d) { heard.push_back(d.as<std::string>("-")); });
    auto* frame = button._getGraphics()->getChildAt(0);
    // This button's roll-over changes the colour only, so the 0.5 must survive it, unlike the
    // background of a ButtonMorvi.
    frame->alpha(0.5);
    w.tap(60, 20);
    EXPECT_EQ(heard, std::vector<std::string>{"ok"});
    // The tap sent its signal but played nothing; this class makes no click sound of its own.
    EXPECT_EQ(w.sound._getPlayedCount(), 0);
    EXPECT_DOUBLE_EQ(frame->red(), 1.3);
    EXPECT_DOUBLE_EQ(frame->alpha(), 0.5);
    w.rt.pointerMove(600, 600);
    w.rt.step();
    EXPECT_DOUBLE_EQ(frame->green(), 1);
    // A null takes the user data away, and the next click arrives without any.
    button._setUserData(nullptr);
    w.tap(60, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "-"}));
}
