// Frame cost of the world strip while it is flung and of a level page at
// rest (selector update plus the scene walk of the null renderer over 64 x 64
// placeholders; "OnRealAtlases": the built atlases drawn by the GPU renderer
// offscreen, each frame waited for), reported as "budget" = the share of the
// 25 ms frame. Building a world's level buttons is measured against the
// menu's 350 ms creation slice ("slice").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
#include "mainMenu/levelSelector/LevelSelector.h"
#include "mainMenu/worldSelector/WorldSelector.h"
#include "BuiltAtlases.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "playerProfile/GoldLogic.h"

namespace {

using namespace morvi;

// Times the menu's world strip and level page on a shared Menu, which sets up a stage, a renderer,
// textures, fonts and the global services the selectors rely on. The frame benchmarks build a
// selector, fill it, initialise and activate it, then update and draw once per iteration. The
// build benchmark draws nothing and times the selector's construction instead. Counters relate the
// measured time to the two limits here. Much of the set-up is global state, so the order in which
// the cases are registered matters.
constexpr double FRAME_MS = 25;
constexpr double SLICE_MS = 350;

platform::Picture plain(int w, int h) {
    platform::Picture p(w, h);
    // All four channels are 0xFF, which makes every pixel opaque white.
    for (auto& byte : p.rgba) byte = 0xFF;
    return p;
}

// The member order is needed: the hub takes the runtime's stage, the renderer reference is bound
// to what owned holds, and gui takes the address of root. Each must be constructed before its
// user.
struct Menu {
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    std::unique_ptr<platform::Renderer> owned;
    platform::Renderer& renderer;
    platform::GlesRenderer* gpu = nullptr;
    platform::TtfTextEngine engine{platform::FontRegistry{}};
    gui::GSpriteGUI root;
    gui::GUIManager gui{gui::LayerConfig::__DEPTH, gui::LayerConfig::_getLayerId(), &root};
    std::shared_ptr<gstage::GraphicsDatabase> db;

    explicit Menu(bool realAtlases) : owned(o_renderer(runtime, realAtlases)), renderer(*owned) {
        // Stays null whenever the null renderer is in use, including when an offscreen context was
        // asked for but could not be made.
        gpu = dynamic_cast<platform::GlesRenderer*>(owned.get());
        foundation::Constants::_STAGE_WIDTH = 1280;
        foundation::Constants::_STAGE_HEIGHT = 720;
        foundation::Constants::_CAMERA_ZOOM = 1;
        renderer.start(platform::RendererConfig{});
        // Two Menus can exist in one process, so the pool is set up only by the first. The
        // constant 0.5 in place of a random source keeps runs alike.
        if (!gui::StaticManager::spritePool()) gui::StaticManager::_init([] { return 0.5; });
        if (realAtlases) {
            if (gpu) db = bench::loadBuiltAtlases(renderer.textures(), platform::SdlPictureDecoder(), MORVI_BUILD_ROOT);
            // Leaves the rest of the set-up undone. ready() then returns false, and callers must
            // check it before they use the Menu.
            if (!db) return;
        } else {
            o_placeholders();
        }
        // The database is global, so the Menu built last replaces the one set by an earlier Menu.
        config::GraphicsDatabase::_setDatabase(db);
        fonts::GFont::_init(true, engine, renderer.textures(), std::filesystem::path(MORVI_BUILD_ROOT) / "asset" / "fonts");
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
        // The size and zoom repeat those given to the stage and to Constants above; change them
        // together.
        gui::PositionManager::_init(1280, 720, 1);
        playerProfile::GoldLogic::_init();
        renderer.root().addChild(root);
    }
    bool ready() const { return db != nullptr; }
    void draw() {
        renderer.render();
        // Waits for the GPU, so that its work falls within the frame that caused it.
        if (gpu) gpu->finish();
    }
    // One of each kind for the whole run: the text service keeps its fields.
    static Menu& shared(bool realAtlases) {
        static Menu* placeholders = nullptr;
        static Menu* real = nullptr;
        // A reference to the chosen static pointer, so the assignment below fills that slot. The
        // Menu is made on first use and never deleted. One that failed to load is kept as well,
        // and later cases skip without trying again.
        Menu*& menu = realAtlases ? real : placeholders;
        if (!menu) menu = new Menu(realAtlases);
        return *menu;
    }

private:
    static std::unique_ptr<platform::Renderer> o_renderer(platform::HeadlessRuntime& runtime, bool gpu) {
        // The size is set before either kind of renderer is built on the stage.
        runtime.stage().setSize(1280, 720);
        if (gpu) {
            std::string error;
            // On failure control falls through to the null renderer, which leaves gpu null and,
            // for real atlases, db empty.
            if (auto offscreen = platform::GlesRenderer::offscreen(runtime.stage(), 1280, 720, error)) return offscreen;
        }
        return std::make_unique<platform::NullRenderer>(runtime.stage());
    }
    void o_placeholders() {
        db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        using N = config::BitmapkontextNames;
        // Each name is paired with the address of the static id that stands for it, so that the
        // loop below can fill in the id it gets from the database. A picture the selectors come to
        // need must be added here too.
        const std::pair<const char*, std::int32_t*> pictures[] = {
            {"worldBg", &N::worldBg},           {"worldBgCompleted", &N::worldBgCompleted},
            {"locked", &N::locked},             {"locked2", &N::locked2},
            {"goldFishSmall", &N::goldFishSmall}, {"starSmall2", &N::starSmall2},
            {"bgLevelItemLock", &N::bgLevelItemLock}, {"bgLevelItemAch0", &N::bgLevelItemAch0},
            {"bgLevelItemAch1", &N::bgLevelItemAch1}, {"bgLevelItemAch2", &N::bgLevelItemAch2},
            {"bgLevelItemAch3", &N::bgLevelItemAch3}, {"bgLevelItemAch3All", &N::bgLevelItemAch3All},
            {"alertSignGlow", &N::alertSignGlow}, {"bgLevelItemLight", &N::bgLevelItemLight},
            {"softCurrency", &N::softCurrency}, {"buttonWBuyWorld", &N::buttonWBuyWorld},
            {"world1Icon", &N::world1Icon},     {"plain50x50", &N::plain50x50},
            {"loadingCircle", &N::loadingCircle}, {"bubblesMenu", &N::bubblesMenu},
            {"bigBubble", &N::bigBubble}};
        for (const auto& [name, slot] : pictures)
            *slot = db->_addTexture(name, renderer.textures().createTexture(name, plain(64, 64)));
    }
};

void budget(benchmark::State& state) {
    // Rate and invert together give seconds / (iterations * 0.025). For example, 100 frames in 0.5
    // s come to 0.5 / 2.5 = 0.2, a fifth of the frame. Call it after the loop, when the iteration
    // count is final.
    state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * (FRAME_MS / 1000),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WorldStripFlung(benchmark::State& state, bool realAtlases) {
    Menu& m = Menu::shared(realAtlases);
    if (!m.ready()) return state.SkipWithError("no GPU renderer or no built atlases");
    mainMenu::WorldSelector strip(m.hub, m.runtime, m.gui);
    for (int i = 0; i < 7; ++i) {
        const std::string id = "classic/world_" + std::to_string(i);
        using mainMenu::WorldItemAbstract;
        strip._addWorldItem(id, id, "world1Icon",
                            i == 6 ? WorldItemAbstract::TYPE_COMING_SOON : WorldItemAbstract::TYPE_PLAYEABLE);
        // Worlds 0 and 1 can be played and the others are for sale, so the strip shows items in
        // different states.
        strip._setWorldItemStatus(id, i < 2 ? WorldItemAbstract::READY_TO_PLAY : WorldItemAbstract::READY_TO_BUY);
    }
    strip._init();
    strip._activated();
    int frame = 0;
    // The target follows the frame counter in blocks of 30: item 6 for frames 0 to 29, item 0 for
    // 30 to 59. It is read only when the strip is at rest, so a scroll under way is not
    // redirected.
    for (auto _ : state) {
        // A scroll from one end to the other, again and again.
        if (strip._getDistanceToGoal() == 0) strip._selectItem(strip._getItems()[(frame / 30) % 2 ? 0 : 6], true);
        strip._update();
        m.draw();
        ++frame;
    }
    strip._deativated();
    budget(state);
}
BENCHMARK_CAPTURE(BM_WorldStripFlung, OnPlaceholders, false);

void BM_LevelPage(benchmark::State& state, bool realAtlases) {
    Menu& m = Menu::shared(realAtlases);
    if (!m.ready()) return state.SkipWithError("no GPU renderer or no built atlases");
    mainMenu::LevelSelector selector(m.hub, m.runtime, m.gui);
    for (int i = 0; i < 45; ++i) {
        mainMenu::LevelItem* item = selector._addLevel("classic/world_1/level_" + std::to_string(i), "");
        // The last three levels, 42 to 44, carry the alert sign.
        if (i >= 42) item->_setAlert();
    }
    selector._init();
    selector._selectLevel("classic/world_1/level_3");
    selector._activated();
    for (auto _ : state) {
        selector._update();
        m.draw();
    }
    selector._deativated();
    budget(state);
}
BENCHMARK_CAPTURE(BM_LevelPage, OnPlaceholders, false);

// A world of 90 levels: its buttons added, its pages handed over and the
// first two pages' buttons made, as the menu's slices do it.
void BM_BuildLevelItems(benchmark::State& state) {
    Menu& m = Menu::shared(false);
    // The selector is made and destroyed within each iteration, so both its construction and its
    // destruction count.
    for (auto _ : state) {
        mainMenu::LevelSelector selector(m.hub, m.runtime, m.gui);
        for (int i = 0; i < 90; ++i) selector._addLevel("classic/world_5/level_" + std::to_string(i), "");
        selector._init();
        benchmark::DoNotOptimize(selector._getContainers().size());
    }
    // The same inverted rate as in budget(), against 0.35 s: a build that takes 35 ms reports 0.1.
    state.counters["slice"] = benchmark::Counter(static_cast<double>(state.iterations()) * (SLICE_MS / 1000),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildLevelItems);
// Last: the real atlases take the texture database over for the rest of the run.
BENCHMARK_CAPTURE(BM_WorldStripFlung, OnRealAtlases, true)->UseRealTime();
// Real time is needed here because the default CPU time leaves out the time the thread sleeps
// while it waits for the GPU, and budget() divides by whichever time is chosen.
BENCHMARK_CAPTURE(BM_LevelPage, OnRealAtlases, true)->UseRealTime();

}  // namespace
