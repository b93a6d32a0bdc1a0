/*
 * Builds a playable HUD and game core for a test and drives them frame by frame. The constructor
 * sets the shared layout constants first, then prepares renderer, layout, fonts and pictures, and
 * last the core, which gets its HUD through a factory. A test then calls play to load a level and
 * sends pointer input, each event followed by one runtime step; the hub's frame callback updates
 * the core. Presses on the grid reach the engine through gridTaps, and settle runs frames until
 * the move is over.
 */
#pragma once
// The HUD on a started null renderer over an 800 x 480 stage, fed by scripted
// pointer input through the real stage (node signals first, then the stage
// hub's callbacks), with the game core, a tap node over the grid that taps
// the front piece of a cell as a piece view would, the fonts, plain pictures
// for every sprite name and a sound model that records what plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "engine/GameCoreMediator.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/GameLogicClassic.h"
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
#include "ingame/InGameGUI.h"
#include "ingame/MediatorShowSolution.h"
#include "gui/TutorialViewPortManager.h"
#include "gstage/IGstageII.h"
#include "playerProfile/PlayerProfile.h"
#include "localisation/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"
#include "support/GuiWorld.h"

namespace morvi::ingame::test {

using foundation::Constants;

// Cell centres of the 6 x 6 grid at (200, 10), pitch 78.
inline double cellX(int column) { return 200 + column * 78 + 38; }
// The 78 is a tile of 76 plus a space of 2, and 38 is half a tile, so row 2 lies at 10 + 156 + 38
// = 204. The numbers must stay equal to the constants HudScene sets.
inline double cellY(int row) { return 10 + row * 78 + 38; }
// The panel's two items, weapon 15 above weapon 16.
constexpr double kItemX = 85;
constexpr double kTransformY = 50 + 113 + 55;
constexpr double kImplosionY = 50 + 226 + 55;

// Makes one piece of kind 0. The position is in cells, not pixels, and several results can be
// joined into the pieces text that play takes.
inline std::string fishXml(int x, int y, int lifes) {
    return "<settings id=\"0\" gridX=\"" + std::to_string(x) + "\" gridY=\"" + std::to_string(y) + "\" lifes=\"" +
           std::to_string(lifes) + "\" freeze=\"false\"/>";
}

// The in-game stage as far as the hints use it: it keeps what is put on it.
class FakeGStage : public gstage::IGstageII {
public:
    std::int32_t _widthGstage() const override { return 800; }
    std::int32_t _heightGstage() const override { return 480; }
    void _widthGstage(std::int32_t) override {}
    void _heightGstage(std::int32_t) override {}
    std::int32_t mouseX() const override { return 0; }
    std::int32_t mouseY() const override { return 0; }
    void x(std::int32_t) override {}
    std::int32_t x() const override { return 0; }
    std::int32_t y() const override { return 0; }
    void y(std::int32_t) override {}
    void _setPosition(std::int32_t, std::int32_t) override {}
    platform::Signal<const gstage::UserData&>& _signalClickOnStage() override { return m_click; }
    void _addAmimation(gstage::Animation*) override {}
    void _removeAmimation(gstage::Animation*) override {}
    // Only the address is kept, without ownership. Whatever is still listed after a cleanup was
    // never taken off, which is how a test finds leftovers.
    void _addGraphics(gstage::ILayerNode& node) override { nodes.push_back(&node); }
    // Every entry with this address goes, and a node that is not listed changes nothing.
    void _removeGraphics(gstage::ILayerNode& node) override { std::erase(nodes, &node); }
    void _zoom(double) override {}
    void _update() override {}
    void _dispose() override {}
    std::vector<gstage::ILayerNode*> nodes;

private:
    platform::Signal<const gstage::UserData&> m_click;
};

// Members stand in order of need: the renderer, the sound clock and the hub all use the runtime,
// so it is declared first and destroyed last.
struct HudScene {
    static platform::HeadlessRuntime::Options stageOptions() {
        platform::HeadlessRuntime::Options options;
        options.width = 800;
        options.height = 480;
        return options;
    }

    platform::HeadlessRuntime rt{stageOptions()};
    platform::NullRenderer renderer{rt.stage()};
    platform::TtfTextEngine textEngine{platform::FontRegistry{}};
    std::shared_ptr<gstage::GraphicsDatabase> db;
    // The clock is the runtime's timer, so sound timing follows the test's steps and not real
    // time.
    soundEngine::SoundModel sound{[this] { return rt.getTimer(); }};
    foundation::GlobalStage hub{&rt.stage()};
    gui::GSpriteGUI* root = nullptr;
    std::unique_ptr<gui::GUIManager> guiManager;
    engine::PrototypesFactoryHeadless kinds;
    std::unique_ptr<engine::GameCoreMediator> game;
    // Owned by the core; null until the core calls the factory set in the constructor.
    InGameGUI* hud = nullptr;
    platform::Node gridTaps{"grid"};
    FakeGStage inGameStage;
    std::unique_ptr<gui::TutorialViewPortManager> spotlight;
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    // Owned by the core as well, and null in a scene built without hints.
    MediatorShowSolution* hints = nullptr;

    // With hints, the game core also holds the solution hints over the
    // spotlight and a profile over empty sections.
    explicit HudScene(bool withHints = false) {
        // These are statics shared by all tests, so each scene sets them again before the layout
        // is made. With tile 76, space 2 and the shifts 200 and 10, six cells span 468 pixels, the
        // size of the grid's hit area.
        Constants::_TEXT_SCALE = 1;
        Constants::_STAGE_WIDTH = 800;
        Constants::_STAGE_HEIGHT = 480;
        Constants::_CAMERA_ZOOM = 1;
        Constants::_TILE_SIZE = 76;
        Constants::_TILE_SPACE = 2;
        Constants::_SHIFT_X = 200;
        Constants::_SHIFT_Y = 10;
        Constants::_HIGH_QUALITY = true;
        renderer.start(platform::RendererConfig{});
        testsupport::GuiWorld::pools();
        testsupport::GuiWorld::layout(800, 480);
        testsupport::GuiWorld::fonts(textEngine, renderer.textures());
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        // Sizes where the layout and the taps depend on them.
        db = testsupport::GuiWorld::pictures(renderer.textures(), {{"buttonBgCircle2", {110, 110}},
                                                                  {"buttonBgCircle3", {150, 110}},
                                                                  {"greenDeployArea", {76, 76}}});
        sound._init();
        rt.advanceTime(1000);  // clear of the sound gate of any earlier test
        playerProfile::GoldLogic::_init();
        playerProfile::GoldLogic::_setDefaultCoins(200);

        root = gui::StaticManager::_getSpriteGUI();
        guiManager = std::make_unique<gui::GUIManager>(gui::LayerConfig::__DEPTH, gui::LayerConfig::_getLayerId(), root);
        // The grid's piece views lie under the GUI.
        gridTaps.hitArea(platform::Rect{200, 10, 468, 468});
        gridTaps.mouseEnabled(true);
        gridTaps.mouseDown().add([this](const platform::NodeMouseEvent&) { tapPieceUnderPointer(); });
        renderer.root().addChild(gridTaps);
        renderer.root().addChild(*root);

        engine::GameCoreParts parts;
        if (withHints) {
            spotlight = std::make_unique<gui::TutorialViewPortManager>(*guiManager, hub, true);
            // A fixed time and a fixed random value make the profile behave alike in every run.
            profile = std::make_unique<playerProfile::PlayerProfile>([] { return 1798761600000.0; }, [] { return 0.5; });
            profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            parts.mediatorShowSolution = [this](engine::GameEngine& engine, engine::IInGameHUD* madeHud,
                                                engine::GameSuperWeaponLogic&)
                -> std::unique_ptr<engine::IMediatorShowSolution> {
                // The hints get plain pointers to the HUD and the spotlight, and read the profile
                // through a callback, so the core that owns them must go before the spotlight and
                // the profile do.
                auto made = std::make_unique<MediatorShowSolution>(engine, dynamic_cast<InGameGUI*>(madeHud),
                                                                   spotlight.get(), inGameStage,
                                                                   [this] { return profile.get(); });
                hints = made.get();
                return made;
            };
        }
        parts.inGameGUI = [this]() -> std::unique_ptr<engine::IInGameHUD> {
            auto made = std::make_unique<InGameGUI>(hub, std::make_shared<PrototypesSuperWeaponDefinition>(),
                                                    *guiManager, [this] { return rt.getTimer(); });
            hud = made.get();
            return made;
        };
        // Each random draw of the core is 0.5, so a level plays out the same way each time.
        game = std::make_unique<engine::GameCoreMediator>([] { return 0.5; }, kinds, nullptr, std::move(parts));
        // Ties one core update to each frame of the hub; without it settle would step frames while
        // the move stood still.
        hub._onEnterFrame().add([this] { game->_update(); });
    }

    ~HudScene() {
        // The core goes first because its HUD and hints use the spotlight and the GUI manager; the
        // spotlight follows, as it refers to the manager. Both nodes leave the renderer before the
        // manager ends, and the root sprite is handed back last.
        game.reset();
        spotlight.reset();
        renderer.root().removeChild(gridTaps);
        renderer.root().removeChild(*root);
        guiManager.reset();
        gui::StaticManager::_setSpriteGUI(root);
    }

    std::int32_t add(const std::string& name, int w, int h) {
        return db->_addTexture(name, renderer.textures().createTexture(name, platform::test::solidPicture(w, h)));
    }

    // A 6 x 6 level, shown, with both weapons usable.
    // With usableWeapons both weapons are set usable after the start, over
    // whatever the progress gates gave them.
    void play(const std::string& pieces, int lifes, const std::string& id = "classic/world_0/level_5",
              const std::string& attributes = "", bool usableWeapons = true) {
        auto document = std::make_shared<pugi::xml_document>();
        const std::string xml = "<level gridX=\"6\" gridY=\"6\" lifes=\"" + std::to_string(lifes) +
                                "\" score=\"10\" " + attributes + ">" + pieces + "</level>";
        // A failed assertion only leaves play, so the calling test runs on without a level.
        ASSERT_TRUE(document->load_string(xml.c_str()));
        game->_activate(true);
        game->_setLevel(document, id);
        if (usableWeapons) {
            // Set after the level is loaded, since the start would otherwise have the last word on
            // both states.
            weapons()._superWeaponState(15, SuperWeaponItem::_STATE_NORMAL);
            weapons()._superWeaponState(16, SuperWeaponItem::_STATE_NORMAL);
        }
        settle();
    }

    // Frames until no move runs and no result check is due.
    void settle() {
        // Stops after 400 frames even when a move still runs, and reports nothing, so a test that
        // depends on the end must check it.
        for (int i = 0; i < 400 && (engine()._isCalculating() || game->_getGameLogic()._isResultCheckDue()); ++i)
            frames();
    }

    InGameSuperWeaponMediator& weapons() { return hud->_getInGameSuperWeapontMediator(); }
    engine::GameEngine& engine() { return game->_getGameEngine(); }

    // Gives the first fish of the cell, or null when there is none. The pointer does not keep the
    // piece alive; ask again after a move.
    engine::FishLifesVO* fish(int x, int y) {
        const auto found = engine()._getEntitiesOnGridByType(x, y, engine::SettingsVO::FISH_CROSS);
        return found.empty() ? nullptr : dynamic_cast<engine::FishLifesVO*>(found.front().get());
    }

    // Turns the hub's pointer position into a cell and clicks the last piece listed there, the
    // front one. A press at cellX(2), which is 394, falls in column 2; an empty cell is ignored.
    void tapPieceUnderPointer() {
        const int x = Constants::_getGridX(hub._mouseX());
        const int y = Constants::_getGridY(hub._mouseY());
        const auto& onCell = engine()._getEntitiesOnGrid(x, y);
        if (!onCell.empty()) engine()._clickOnEntity(onCell.back());
    }

    void frames(int n = 1) { rt.step(n); }
    // The step lets the press be handled before the next event is sent, so a tap takes two frames.
    void down(double x, double y) {
        rt.pointerDown(x, y);
        rt.step();
    }
    void move(double x, double y) {
        rt.pointerMove(x, y);
        rt.step();
    }
    void up(double x, double y) {
        rt.pointerUp(x, y);
        rt.step();
    }
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    // Plays of a sound id from now on, counted through the model.
    struct SoundCount {
        HudScene& scene;
        std::int32_t id;
        int count = 0;
        std::int32_t seen;
        explicit SoundCount(HudScene& s, std::int32_t soundId) : scene(s), id(soundId), seen(s.sound._getPlayedCount()) {}
        // Adds the plays since the last call when the newest sound has this id. From 4 seen to 6
        // played it adds 2, whatever the first of them was, so call it after each action whose
        // sounds could mix.
        int operator()() {
            const std::int32_t now = scene.sound._getPlayedCount();
            if (now != seen && scene.sound._getLastPlayedID() == id) count += now - seen;
            // Moved on also when another sound played, so those plays are not added by a later
            // call.
            seen = now;
            return count;
        }
    };
};

}  // namespace morvi::ingame::test
