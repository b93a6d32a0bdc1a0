#pragma once
// The menus on a started null renderer at 1280 x 720 and zoom 1: pools,
// the shared stage's fonts, English texts, the layout table, the GUI layers under the renderer's
// root and plain 50 x 50 pictures for what the menus draw. A runtime whose
// clock can be made to tick on every reading.

#include <cstdint>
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
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/LayerConfig.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "MenuStage.h"
#include "soundEngine/SoundModel.h"
#include "support/GuiWorld.h"

namespace morvi::mainMenu::test {

// getTimer() moves on by `tick` ms at every reading while ticking is on.
class TickingRuntime : public platform::HeadlessRuntime {
public:
    using HeadlessRuntime::HeadlessRuntime;
    std::int64_t getTimer() const override {
        if (tick > 0) m_extra += tick;
        return HeadlessRuntime::getTimer() + m_extra;
    }
    std::int64_t tick = 0;

private:
    mutable std::int64_t m_extra = 0;
};

struct MenuFixture {
    static constexpr std::int32_t W = 1280;
    static constexpr std::int32_t H = 720;

    TickingRuntime rt{[] {
        platform::HeadlessRuntime::Options o;
        o.width = W;
        o.height = H;
        return o;
    }()};
    foundation::GlobalStage hub{&rt.stage()};
    platform::NullRenderer renderer{rt.stage()};
    soundEngine::SoundModel sound{[this] { return rt.getTimer(); }};
    gui::GSpriteGUI root;
    gui::GUIManager gui{gui::LayerConfig::__DEPTH, gui::LayerConfig::_getLayerId(), &root};

    MenuFixture() {
        using foundation::Constants;
        Constants::_STAGE_WIDTH = W;
        Constants::_STAGE_HEIGHT = H;
        Constants::_CAMERA_ZOOM = 1;
        renderer.start(platform::RendererConfig{});
        testsupport::GuiWorld::pools();
        // The fonts of the one stage the menu tests share for the whole run.
        (void)MenuStage::shared();
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        for (std::int32_t* id : pictures())
            *id = db->_addTexture("picture" + std::to_string(reinterpret_cast<std::uintptr_t>(id)),
                                  renderer.textures().createTexture(
                                      "picture" + std::to_string(reinterpret_cast<std::uintptr_t>(id)),
                                      platform::test::solidPicture(50, 50)));
        config::GraphicsDatabase::_setDatabase(db);
        testsupport::GuiWorld::layout(W, H);
        gui._getLayer()._setClickable(true, 0);
        renderer.root().addChild(root);
        sound._init();
    }
    ~MenuFixture() {
        renderer.root().removeChild(root);
        hub._dispose();
    }
    static std::vector<std::int32_t*> pictures() {
        using N = config::BitmapkontextNames;
        return {&N::plain50x50, &N::buttonBg1, &N::buttonBgRec1, &N::buttonBgRec2, &N::buttonBgShell3, &N::buttonBgGlobalAchievements,
                &N::signBack, &N::signNews, &N::signPlayCampain, &N::tarskBlastTitle, &N::flare, &N::iconOSTREL,
                // The world and level selectors.
                &N::worldBg, &N::worldBgCompleted, &N::locked, &N::locked2, &N::goldFishSmall, &N::goldFishBig,
                &N::starSmall2, &N::bgLevelItemLock, &N::bgLevelItemAch0, &N::bgLevelItemAch1, &N::bgLevelItemAch2,
                &N::bgLevelItemAch3, &N::bgLevelItemAch3All, &N::alertSignGlow, &N::bgLevelItemLight, &N::goldLine,
                &N::bubblesMenu, &N::bigBubble, &N::tableNormalize, &N::goldBg, &N::leaderBoardGoldTrophy, &N::leaderBoardSilverTrophy,
                &N::leaderBoardBronzeTrophy, &N::leaderBoardLine, &N::leaderBoardHighlight,
                &N::iconDevelopBlog, &N::blackBgbig, &N::glowIn, &N::softCurrency, &N::loadingCircle, &N::buttonWBuyWorld};
    }
    std::shared_ptr<gstage::GraphicsDatabase> db;

    void tap(double x, double y) {
        rt.pointerDown(x, y);
        rt.step();
        rt.pointerUp(x, y);
        rt.step();
    }
};

}  // namespace morvi::mainMenu::test
