/*
 * Drives the corner buttons, the text dialog, the loading panel and the gold counter without a
 * real display. Corner joins a headless runtime, a null renderer, fonts, sound and a GUI root, and
 * a test gets it through Corner::shared(), which restores the global state that other tests may
 * have changed. Taps enter through the runtime, steps move the frames on, and the results are read
 * from the node tree by child index. As the fixture is shared, a test takes its widgets out of the
 * layers before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/ButtonGold.h"
#include "gui/ButtonLocalization.h"
#include "gui/ButtonSoundControler.h"
#include "gui/GUIManager.h"
#include "gui/LoadingStatus.h"
#include "gui/PopUpTextInfo.h"
#include "gui/LayerConfig.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "soundEngine/SoundModel.h"
#include "support/GuiWorld.h"

namespace morvi::gui {
namespace {

using config::BitmapkontextNames;
using platform::test::solidPicture;

// An 800 x 480 GUI at zoom 1 with fonts, the click sound and the widgets'
// pictures, each picture of its own size to tell them apart. One
// for the whole run: the language service keeps every label it has bound,
// so the fonts those labels draw with must stay.
struct Corner {
    // Comes first because members are built in order and the hub and the renderer below are given
    // its stage.
    platform::HeadlessRuntime rt;
    foundation::GlobalStage hub{&rt.stage()};
    platform::NullRenderer renderer{rt.stage()};
    platform::TtfTextEngine engine{platform::FontRegistry{}};
    // Reads the runtime's clock, so advanceTime moves the sound model's time too.
    soundEngine::SoundModel sound{[this] { return rt.getTimer(); }};
    std::shared_ptr<gstage::GraphicsDatabase> db;
    // Must stand before gui, which is given its address.
    GSpriteGUI root;
    GUIManager gui{LayerConfig::__DEPTH, LayerConfig::_getLayerId(), &root};
    // Texture ids in the order of pictures(), so that shared() can write them back by index.
    std::vector<std::int32_t> ids;
    std::int32_t rec2 = -1;
    std::int32_t rec1 = -1;

    // The order matters: the screen constants and the stage size are set before the renderer
    // starts, and the renderer runs before fonts and pictures create textures with it.
    Corner() {
        foundation::Constants::_STAGE_WIDTH = 800;
        foundation::Constants::_STAGE_HEIGHT = 480;
        foundation::Constants::_CAMERA_ZOOM = 1;
        rt.stage().setSize(800, 480);
        renderer.start(platform::RendererConfig{});
        testsupport::GuiWorld::pools();
        install();
        // Once a language is set, a new one would re-draw every label bound so
        // far, with fonts their tests may have taken down.
        try {
            localisation::Localization::_getCurrentLanguage();
        } catch (const platform::IllegalOperationError&) {
            localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        }
        db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        config::GraphicsDatabase::_setDatabase(db);
        int size = 10;
        // Widths run from 10 to 25 over the sixteen pictures, each 10 high.
        for (const auto& picture : pictures()) ids.push_back(add(picture.first, size++, 10));
        // The two button backgrounds have the sizes that the tap and layout numbers in the tests
        // depend on: 100 x 60 for the corner buttons' tap area and 112 x 60 for the dialog's
        // button.
        rec2 = add("buttonBgRec2", 100, 60);
        rec1 = add("buttonBgRec1", 112, 60);
        renderer.root().addChild(root);
    }
    // Returns the one Corner, built on first use and deliberately not deleted, so its destructor
    // does not run at exit. Each call puts back the screen constants, the picture ids, the layout,
    // the fonts and the pointer position. Tests should call it first, before they build a widget
    // that reads them.
    static Corner& shared() {
        static Corner* corner = new Corner;
        // Other tests may have changed the screen and the pictures since.
        foundation::Constants::_STAGE_WIDTH = 800;
        foundation::Constants::_STAGE_HEIGHT = 480;
        foundation::Constants::_CAMERA_ZOOM = 1;
        config::GraphicsDatabase::_setDatabase(corner->db);
        const auto all = pictures();
        // Writes through the pointers into the static picture ids, which other fixtures set to
        // numbers from their own databases.
        for (std::size_t i = 0; i < all.size(); ++i) *all[i].second = corner->ids[i];
        BitmapkontextNames::buttonBgRec2 = corner->rec2;
        BitmapkontextNames::buttonBgRec1 = corner->rec1;
        testsupport::GuiWorld::layout(800, 480);
        corner->install();
        corner->rt.advanceTime(1000);  // clear of the click sound's gate
        // The pointer off every widget, wherever the last test left it.
        corner->rt.pointerMove(-100, -100);
        // The step lets the pointer's move take effect, so no widget begins the test lit.
        corner->rt.step();
        return *corner;
    }
    // The fonts and the click sound are the whole run's; other tests install theirs.
    void install() {
        // Found from the running program and not from the working directory: a binary in
        // build/tests looks in build/asset/fonts. This needs a system with /proc.
        const auto fonts =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "asset" / "fonts";
        fonts::GFont::_init(true, engine, renderer.textures(), fonts);
        sound._init();
    }
    // Pairs each picture's name with the static id it fills. The constructor and shared() both
    // walk this list, so its order must be the same on each call.
    static std::vector<std::pair<std::string, std::int32_t*>> pictures() {
        using N = BitmapkontextNames;
        return {{"plain50x50", &N::plain50x50},       {"flagSk", &N::flagSk},
                {"flagGb", &N::flagGb},               {"flagCz", &N::flagCz},
                {"flagRu", &N::flagRu},               {"signVolumeLevel0", &N::signVolumeLevel0},
                {"signVolumeLevel1", &N::signVolumeLevel1}, {"signVolumeLevel2", &N::signVolumeLevel2},
                {"blackBg", &N::blackBg},             {"blackBgbig", &N::blackBgbig},
                {"glowIn", &N::glowIn},               {"loadingCircle", &N::loadingCircle},
                {"buttonBg2", &N::buttonBg2},         {"softCurrency", &N::softCurrency},
                {"signPlus", &N::signPlus},           {"flare", &N::flare}};
    }
    std::int32_t add(const std::string& name, int w, int h) {
        return db->_addTexture(name, renderer.textures().createTexture(name, solidPicture(w, h)));
    }
    // The root holds one child per layer, in the order of the configured ids, so the place in that
    // list is the child index. The id must be in the list.
    platform::Node& layer(std::int32_t id) {
        const auto ids = LayerConfig::_getLayerId();
        return *root.getChildAt(static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin()));
    }
    // Press and release fall before a single step, so one tap takes one frame.
    void tap(double x, double y) {
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
        rt.step();
    }
    // The icon is the last child of the button's root.
    static const platform::Texture* icon(platform::Node& layer, std::size_t index) {
        platform::Node* button = layer.getChildAt(index)->getChildAt(0);
        return button->getChildAt(button->numChildren() - 1)->texture().get();
    }
};

// The buttons enter the layer in the order they are activated, so the language button is child 0
// and the sound button child 1. Both are placed from position 18, by 180 and 90 to its left.
TEST(CornerButtons, SitLeftOfTheRightEdgeAndRaiseTheirSignalsOnAClick) {
    Corner& c = Corner::shared();
    ButtonLocalization lng(c.gui, c.hub);
    ButtonSoundControler snd(c.gui, c.hub);
    int opened = 0, changed = 0;
    lng.SIGNAL_OPEN_LOCALIZATION.add([&] { ++opened; });
    snd.SIGNAL_CHANGE_SOUND_MODEL.add([&] { ++changed; });
    lng._activate(true);
    snd._activate(true);
    platform::Node& shop = c.layer(LayerConfig::POP_UP_SHOP);
    ASSERT_EQ(shop.numChildren(), 2u);
    const double right = PositionManager::_getPosition(18).x;
    EXPECT_DOUBLE_EQ(shop.getChildAt(0)->x(), right - 180);
    EXPECT_DOUBLE_EQ(shop.getChildAt(1)->x(), right - 90);
    // The background shrinks to 86 x 48, the 100 x 60 tap area does not.
    c.tap(right - 180 + 40, 55);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(changed, 0);
    c.tap(right - 90 + 20, 20);  // on the icon, which takes no taps
    EXPECT_EQ(changed, 1);
    snd._activate(false);
    // The same spot that worked before; once deactivated, the button has left the layer and its
    // signal stays quiet.
    c.tap(right - 90 + 20, 20);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(shop.numChildren(), 1u);
    // Empties the shared layer, as the next test finds the buttons by child index.
    lng._activate(false);
}

TEST(CornerButtons, IconsFollowTheLanguageAndTheSoundModeAndIgnoreOthers) {
    Corner& c = Corner::shared();
    ButtonLocalization lng(c.gui, c.hub);
    ButtonSoundControler snd(c.gui, c.hub);
    lng._activate(true);
    snd._activate(true);
    platform::Node& shop = c.layer(LayerConfig::POP_UP_SHOP);
    const auto texture = [&](std::int32_t id) { return config::GraphicsDatabase::_getTexture(id).get(); };
    using N = BitmapkontextNames;
    using L = localisation::Localization;
    // No flag is shown until a language is selected.
    EXPECT_EQ(Corner::icon(shop, 0), nullptr);
    const std::pair<std::string, std::int32_t> flags[] = {
        {L::_LNG_SLOVAK, N::flagSk}, {L::_LNG_ENGLISH, N::flagGb}, {L::_LNG_CZECH, N::flagCz}, {L::_LNG_RUSSIAN, N::flagRu}};
    for (const auto& [lngID, id] : flags) {
        lng._selectFlag(lngID);
        EXPECT_EQ(Corner::icon(shop, 0), texture(id)) << lngID;
    }
    // German has no flag here, so the last valid choice, the Russian flag, stays.
    lng._selectFlag(L::_LNG_GERMAN);
    EXPECT_EQ(Corner::icon(shop, 0), texture(N::flagRu));
    const std::pair<std::string, std::int32_t> modes[] = {
        {"mute", N::signVolumeLevel0}, {"sound", N::signVolumeLevel1}, {"soundAndMusic", N::signVolumeLevel2}};
    for (const auto& [mode, id] : modes) {
        snd._soundModel(mode);
        EXPECT_EQ(Corner::icon(shop, 1), texture(id)) << mode;
    }
    // An unknown mode is treated the same way: the icon of the previous mode remains.
    snd._soundModel("loud");
    EXPECT_EQ(Corner::icon(shop, 1), texture(N::signVolumeLevel2));
    lng._activate(false);
    snd._activate(false);
}

// The 660 x 360 panel is centred on 800 x 480, which gives x = (800 - 660) / 2 = 70 and y = (480 -
// 360) / 2 = 60. The 112-wide button is centred in the panel at (660 - 112) / 2 = 274, and its top
// is 100 above the panel's bottom edge.
TEST(PopUpTextInfo, CentredPanelOverItsDimScalesInAndClicksOk) {
    Corner& c = Corner::shared();
    PopUpTextInfo dialog(c.gui, c.hub);
    int clicks = 0;
    dialog.SIGNAL_CLICK.add([&] { ++clicks; });
    platform::Node& top = c.layer(LayerConfig::VERSION_POPUP);
    dialog._activate(true);
    ASSERT_EQ(top.numChildren(), 2u);
    platform::Node* container = top.getChildAt(1);
    EXPECT_EQ(top.getChildAt(0)->numChildren(), 2u) << "the dim with its glow, beneath the panel";
    EXPECT_DOUBLE_EQ(container->scaleX(), 0.01);
    // The opening starts at a scale of 0.01; after 31 frames it has reached exactly 1, and only
    // then do the container's position and the tap points hold.
    c.rt.step(31);
    EXPECT_DOUBLE_EQ(container->scaleX(), 1);
    EXPECT_DOUBLE_EQ(container->x(), 70);
    EXPECT_DOUBLE_EQ(container->y(), 60);
    ASSERT_EQ(container->numChildren(), 4u);
    const auto* panel = static_cast<const Scale9Sprite*>(container->getChildAt(0));
    EXPECT_DOUBLE_EQ(panel->_getWidth(), 660);
    EXPECT_DOUBLE_EQ(panel->_getHeight(), 360);
    platform::Node* ok = container->getChildAt(3);
    EXPECT_DOUBLE_EQ(ok->x(), 274);
    EXPECT_DOUBLE_EQ(ok->y(), 260);
    // The middle of the button on the screen, (400, 350): panel offset, button offset and half of
    // the button's size added up.
    c.tap(70 + 274 + 56, 60 + 260 + 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog._getActivated()) << "its owner closes it";
    // This point is outside the panel, which starts at (70, 60).
    c.tap(20, 20);  // the dim takes it
    EXPECT_EQ(clicks, 1);
    dialog._activate(false);
    EXPECT_EQ(top.numChildren(), 0u);
}

TEST(LoadingStatus, PanelWithMessageAndASpinningCircle) {
    // Called for its side effects: the panel needs the fonts and the picture ids in place.
    Corner::shared();
    LoadingStatus loading(400, 200, 0.5);
    gstage::GSpriteElementary* root = loading._getGraphics();
    ASSERT_EQ(root->numChildren(), 3u);
    EXPECT_DOUBLE_EQ(root->getChildAt(0)->alpha(), 0.5);
    EXPECT_TRUE(root->getChildAt(0)->mouseEnabled());
    EXPECT_EQ(root->getChildAt(1), loading._getMessage());
    EXPECT_DOUBLE_EQ(loading._getMessage()->y(), 90);
    EXPECT_EQ(root->getChildAt(2), loading.m_loadingCircle);
    // Half of the 400 width.
    EXPECT_DOUBLE_EQ(loading.m_loadingCircle->x(), 200);
    EXPECT_DOUBLE_EQ(loading.m_loadingCircle->y(), 50);
    EXPECT_DOUBLE_EQ(loading.m_loadingCircle->scaleX(), 0.7);
    loading._update();
    loading._update();
    // Two updates at 0.3 each.
    EXPECT_DOUBLE_EQ(loading.m_loadingCircle->rotation(), 0.6);
    // Moves the message and the circle by the same amount: 90 to 120 and 50 to 80.
    loading._shiftYLoadingAndMessage(30);
    EXPECT_DOUBLE_EQ(loading._getMessage()->y(), 120);
    EXPECT_DOUBLE_EQ(loading.m_loadingCircle->y(), 80);
    loading._circleLoadingVisible(false);
    EXPECT_FALSE(loading.m_loadingCircle->visible());
}

// A higher value swells the number to a scale of 2.85 and adds a flare as a fifth child. Each
// update then removes a seventh of what the scale has above 1, so after n updates it is 1 + 1.85 *
// (6/7)^n. A lower value changes the text alone.
TEST(ButtonGold, AGainFlaresForTwentyFiveFramesAndALossJustShows) {
    Corner::shared();
    ButtonGold gold;
    GSpriteGUI* g = gold._getGraphics();
    ASSERT_EQ(g->numChildren(), 4u);
    const auto* number = static_cast<const fonts::MNumberField*>(g->getChildAt(3));
    gold._setValue(120);
    EXPECT_EQ(number->_value(), "120");
    ASSERT_EQ(g->numChildren(), 5u) << "the flare on top";
    platform::Node* flare = g->getChildAt(4);
    EXPECT_EQ(flare->blendMode(), platform::BlendMode::Add);
    gold._update();
    // The tint follows the scale. After one update the scale is about 2.586, so red is 2 - 0.2 *
    // 2.586, about 1.483.
    EXPECT_NEAR(number->red(), 2 - 0.2 * (2.85 - 1.85 / 7), 1e-12);
    // Together with the update above this makes 24, one short of the end.
    for (int k = 1; k < 24; ++k) gold._update();
    EXPECT_EQ(g->numChildren(), 5u);
    gold._update();  // the 25th
    EXPECT_EQ(g->numChildren(), 4u);
    EXPECT_EQ(number->red(), 1);
    // The animation stops by its frame count, not on reaching 1, so the scale rests at about
    // 1.039. The next update must not move it further.
    EXPECT_NEAR(number->scaleX(), 1 + 1.85 * std::pow(6.0 / 7, 25), 1e-9);
    const double settled = number->scaleX();
    gold._update();
    EXPECT_EQ(number->scaleX(), settled);
    gold._setValue(80);
    EXPECT_EQ(number->_value(), "80");
    EXPECT_EQ(g->numChildren(), 4u);
    // A gain again, so the scale jumps straight back to 2.85. The text is shortened to thousands
    // with one decimal.
    gold._setValue(12345);
    EXPECT_EQ(number->_value(), "12.3K");
    EXPECT_EQ(number->scaleX(), 2.85);
}

TEST(ButtonGold, APressAsksForTheShopAndTheBackgroundLightsUnderThePointer) {
    Corner& c = Corner::shared();
    ButtonGold gold;
    c.gui._getLayer()._addChild(gold._getGraphics());
    int asked = 0;
    gold.SINGLA_CLICK_ON_PANEL.add([&] { ++asked; });
    platform::Node* bg = gold._getGraphics()->getChildAt(0);
    c.rt.pointerMove(5, 5);  // on the background, from its corner
    c.rt.step();
    EXPECT_EQ(bg->red(), 2);
    c.rt.pointerDown(5, 5);
    // The press alone is stepped before the check, which separates it from a click that would wait
    // for the release.
    c.rt.step();
    EXPECT_EQ(asked, 1) << "on the press itself";
    c.rt.pointerUp(5, 5);
    c.rt.pointerMove(300, 300);
    c.rt.step();
    // The release adds no second request, and with the pointer away the background has its normal
    // colour back.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bg->red(), 1);
    EXPECT_EQ(bg->alpha(), 1);
    // The widget is local while the layer belongs to the shared Corner, so it has to come out
    // before it is destroyed.
    c.gui._getLayer()._removeChild(gold._getGraphics());
}

}  // namespace
}  // namespace morvi::gui
