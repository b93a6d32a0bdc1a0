/*
 * Builds a single menu stage and hands out the same one on every request. The constructor does the
 * work that is needed once: it starts the renderer, fills the pools, registers the pictures and
 * makes sure a language is set. What other fixtures may overwrite in the globals, namely stage
 * metrics, fonts, picture database, picture ids and layout, is written again by install() on each
 * call of shared(). So a test should call shared() before it builds a screen, and should not build
 * another fixture in between, or the screen would draw with that fixture's ids.
 */
#pragma once
// One 1280 x 720 menu stage for the whole test run, at zoom 1: fonts, the
// English texts, layout positions and every picture the selectors show, on
// a started null renderer. The stage hub is a fake whose pointer the tests
// move by hand.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeGlobalStage.h"
#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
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
#include "support/GuiWorld.h"

namespace morvi::mainMenu::test {

struct MenuStage {
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    // The order of the members matters: the renderer is built on the runtime's stage and the GUI
    // manager on the root, so both must come after what they refer to.
    platform::HeadlessRuntime runtime;
    FakeGlobalStage hub;
    platform::NullRenderer renderer{runtime.stage()};
    platform::TtfTextEngine engine{platform::FontRegistry{}};
    std::shared_ptr<gstage::GraphicsDatabase> db;
    gui::GSpriteGUI root;
    gui::GUIManager gui{gui::LayerConfig::__DEPTH, gui::LayerConfig::_getLayerId(), &root};
    // Texture ids in the order of pictures(): ids[i] belongs to entry i. install() relies on this
    // pairing.
    std::vector<std::int32_t> ids;

    static MenuStage& shared() {
        // Allocated once and not deleted, so its textures and fonts do not depend on the order in
        // which statics are destroyed at exit. The install() below runs on every call, the first
        // included.
        static MenuStage* stage = new MenuStage;
        stage->install();
        return *stage;
    }

    // Pairs the name a texture is registered under with the global that holds its id. The
    // constructor and install() both walk this list, so its order must be the same on each call. A
    // picture that a selector newly needs is added here, and its id then follows without further
    // code.
    static std::vector<std::pair<std::string, std::int32_t*>> pictures() {
        using N = config::BitmapkontextNames;
        return {{"worldBg", &N::worldBg},
                {"worldBgCompleted", &N::worldBgCompleted},
                {"locked", &N::locked},
                {"locked2", &N::locked2},
                {"goldFishSmall", &N::goldFishSmall},
                {"goldFishBig", &N::goldFishBig},
                {"starSmall2", &N::starSmall2},
                {"bgLevelItemLock", &N::bgLevelItemLock},
                {"bgLevelItemAch0", &N::bgLevelItemAch0},
                {"bgLevelItemAch1", &N::bgLevelItemAch1},
                {"bgLevelItemAch2", &N::bgLevelItemAch2},
                {"bgLevelItemAch3", &N::bgLevelItemAch3},
                {"bgLevelItemAch3All", &N::bgLevelItemAch3All},
                {"alertSignGlow", &N::alertSignGlow},
                {"bgLevelItemLight", &N::bgLevelItemLight},
                {"goldLine", &N::goldLine},
                {"bubblesMenu", &N::bubblesMenu},
                {"bigBubble", &N::bigBubble},
                {"softCurrency", &N::softCurrency},
                {"loadingCircle", &N::loadingCircle},
                {"buttonWBuyWorld", &N::buttonWBuyWorld},
                {"plain50x50", &N::plain50x50},
                {"world1Icon", &N::world1Icon},
                {"world2Icon", &N::world2Icon},
                {"signBack", &N::signBack},
                {"starBigSmallstarBigArt", &N::starBigSmallstarBigArt},
                {"mainBackGroundClassic", &N::mainBackGroundClassic},
                {"flareAnim1", &N::flareAnim1},
                {"flareAnim2", &N::flareAnim2},
                {"buttonBgRec1", &N::buttonBgRec1},
                {"iconDevelopBlog", &N::iconDevelopBlog},
                {"blackBgbig", &N::blackBgbig},
                {"glowIn", &N::glowIn},
                {"qx_e", &N::qx_e},
                {"qx_l", &N::qx_l},
                {"qx_o", &N::qx_o},
                {"qx_r", &N::qx_r},
                {"qx_s", &N::qx_s},
                {"qx_t", &N::qx_t},
                {"qx_logo_bottom", &N::qx_logo_bottom},
                {"qx_logo_core", &N::qx_logo_core},
                {"qx_logo_left", &N::qx_logo_left},
                {"qx_logo_right", &N::qx_logo_right},
                {"buttonBg1", &N::buttonBg1},
                {"tableNormalize", &N::tableNormalize},
                {"goldBg", &N::goldBg},
                {"leaderBoardGoldTrophy", &N::leaderBoardGoldTrophy},
                {"leaderBoardSilverTrophy", &N::leaderBoardSilverTrophy},
                {"leaderBoardBronzeTrophy", &N::leaderBoardBronzeTrophy},
                {"leaderBoardLine", &N::leaderBoardLine},
                {"leaderBoardHighlight", &N::leaderBoardHighlight}};
    }

    platform::Texture* texture(std::int32_t id) const { return config::GraphicsDatabase::_getTexture(id).get(); }

private:
    // The metrics are set and the renderer started before the pools and the database, which takes
    // the renderer's texture store. The globals for the picture ids are not touched here; shared()
    // calls install() right after.
    MenuStage() {
        o_metrics();
        runtime.stage().setSize(WIDTH, HEIGHT);
        renderer.start(platform::RendererConfig{});
        testsupport::GuiWorld::pools();
        db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        // Every picture gets a width of its own, 10 for worldBg, 11 for worldBgCompleted, 12 for
        // locked and so on, all 10 high. A mix-up of two textures can then show in the measured
        // sizes.
        int size = 10;
        for (const auto& picture : pictures()) {
            ids.push_back(db->_addTexture(picture.first, renderer.textures().createTexture(
                                                             picture.first, platform::test::solidPicture(size, 10))));
            ++size;
        }
        // Asking for the language throws while none is set. Only then is English chosen, so a
        // language that an earlier fixture has already set up is not initialised a second time.
        try {
            localisation::Localization::_getCurrentLanguage();
        } catch (const platform::IllegalOperationError&) {
            localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        }
        renderer.root().addChild(root);
    }
    static void o_metrics() {
        foundation::Constants::_STAGE_WIDTH = WIDTH;
        foundation::Constants::_STAGE_HEIGHT = HEIGHT;
        foundation::Constants::_CAMERA_ZOOM = 1;
    }
    // Other fixtures install their own fonts, pictures and layout.
    void install() {
        o_metrics();
        // Goes from the running binary up to its folder's parent: a test at /x/build/tests/run
        // reads /x/build/asset/fonts. It does not depend on the working directory, but it needs
        // Linux's /proc, and read_symlink throws where the link is missing.
        const auto fonts =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "asset" / "fonts";
        fonts::GFont::_init(true, engine, renderer.textures(), fonts);
        config::GraphicsDatabase::_setDatabase(db);
        const auto all = pictures();
        // Puts this stage's ids back into the globals, since an id is only meaningful together
        // with the database set just above.
        for (std::size_t i = 0; i < all.size(); ++i) *all[i].second = ids[i];
        testsupport::GuiWorld::layout(WIDTH, HEIGHT);
    }
};

}  // namespace morvi::mainMenu::test
