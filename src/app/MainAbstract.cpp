/*
 * Builds the application step by step and then runs it frame by frame. The constructor starts a
 * chain in which each step is set off by a signal, a timer or a loader's answer: stores, stage and
 * fonts, atlases, then sounds and levels side by side. These two meet in o_tryInicialize, which
 * builds the GUI and the game core and queues the remaining steps, from the level database to the
 * main loop. A failure before the end goes to o_startupFailed, which stops the chain and shows the
 * reason. Later, profile signals feed the stores and the menus, while activate and deactivate
 * events pause and resume the loop.
 */
#include "app/MainAbstract.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <pugixml.hpp>

#include "app/EmbeddedVersion.h"
#include "app/GameEvents.h"
#include "platform/data/IllegalOperationError.h"
#include "config/GraphicsDatabase.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "engine/IInGameBackground.h"
#include "fonts/GFont.h"
#include "fonts/RegExpHelper.h"
#include "ingame/BossAbstract.h"
#include "ingame/BossManager.h"
#include "ingame/InGameGUI.h"
#include "ingame/MediatorShowSolution.h"
#include "foundation/Constants.h"
#include "foundation/ProgressStatus.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/QueueCallFunction.h"
#include "graphics/animations/AnimationRandom.h"
#include "graphics/mediators/InGameViewMediator.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/LevelLoaderXML.h"
#include "localisation/Localization.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/playlist/PlaylistDefinitions.h"
#include "utils/analytics/AnalyticsHelper.h"
#include "utils/platform/Platform.h"

namespace morvi::app {

namespace {

using foundation::Constants;
using foundation::ProgressStatus;
using foundation::QueueCallFunction;
using localisation::Localization;

// The key under which o_updateLoopCounters adds the elapsed intervals to the player's action
// counts.
constexpr const char* kMinuteCounter = "globalApplicationTimeCounter";
constexpr double kStartLoadingsDelayMs = 20;
constexpr double kDailyRewardDelayMs = 10000;
constexpr double kRegisterOnIOSDelayMs = 3000;
// The number of worlds the first category must hold. o_tryInicialize checks it and o_createProfile
// then indexes that many worlds unchecked; its table of ids has six entries and has to change
// together with this number.
constexpr std::int32_t kFirstWorlds = 6;

// The pools live for the process; their phases come from whichever
// application is current.
platform::Runtime* g_poolRandom = nullptr;

}  // namespace

// Sets up what needs no loading and then starts the stores; everything after that hangs on their
// ready signal. Many of the callbacks given out here capture this, which is why the destructor and
// SharedState take back timers, queued calls and process-wide hooks.
MainAbstract::MainAbstract(const Host& host)
    : m_runtime(host.runtime),
      m_storeFolder(host.storeFolder),
      m_options(host.options),
      m_renderer(host.renderer),
      m_textEngine(host.textEngine),
      m_pictureDecoder(host.pictureDecoder),
      m_audio(host.audio),
      m_stage(host.runtime.stage()),
      m_shared(host.runtime),
      m_files(std::make_unique<platform::AssetLoader>(host.runtime)),
      m_autoSaveTime(Constants::_AUTO_SAVE_TIME) {
    // 1. The field objects.
    m_playerSession = std::make_unique<playerProfile::PlayerSession>();
    m_soundModel = std::make_unique<soundEngine::SoundModel>([this] { return m_runtime.getTimer(); });
    m_skinManager = std::make_unique<graphics::SkinManager>([this] { return m_runtime.random(); });
    // The pictures' scatter comes from the runtime's source, so a headless run repeats.
    graphics::AnimationRandom::_setRandom([this] { return m_runtime.random(); });
    // The sprite pool made in o_initApp1 reads this pointer on every draw of a random number, so a
    // later application takes over the pool simply by replacing it.
    g_poolRandom = &m_runtime;
    // 2. The stage: no scaling, top-left, low quality, 40 frames per second.
    m_renderQuality = "low";
    m_stage.frameRate(Constants::_FRAME_RATE);
    // 3. Analytics, then 4. the platform detection, once.
    if (host.storeFolder.empty()) utils::AnalyticsHelper::_init(m_runtime, Constants::_VERSION);
    else utils::AnalyticsHelper::_init(m_runtime, Constants::_VERSION, host.storeFolder);
    // The analytics start has handed the runtime's device to the detection.
    (void)utils::Platform::_isMobile();
    // 5. The first loading picture.
    EmbededTextures::_setDecoder(&m_pictureDecoder);
    m_loadingOnCPU = std::make_unique<StartupLoadingDisplaylist>(m_stage, m_renderer.root(), m_renderer.textures());
    // 6. The stores; they report ready 50 ms later.
    m_localStorage = host.storeFolder.empty()
                         ? std::make_unique<playerProfile::LocalStorage>("1.0", m_runtime)
                         : std::make_unique<playerProfile::LocalStorage>("1.0", m_runtime, host.storeFolder);
    // Connected before _init, so the ready signal cannot pass unheard; without it start-up would
    // never go on.
    m_connections += m_localStorage->_signalInicialized().connect([this] { o_storageInicialized(); });
    m_localStorage->_init();
}

MainAbstract::~MainAbstract() {
    // The runtime's timers and the call queue outlive the base and call into it.
    for (platform::TimerId id : m_timers) m_runtime.clearTimeout(id);
    // Zero means that no resume is pending; o_resumeSecondHalf and o_deactivate set it back once
    // the timer has fired or been cancelled.
    if (m_resumeTimer) m_runtime.clearTimeout(m_resumeTimer);
    QueueCallFunction::_clear();
    // The error text is the fonts' own; the renderer's root outlives the base.
    if (m_errorField) m_renderer.root().removeChild(*m_errorField);
}

// Takes back the process-wide hooks set during start-up. As a member's destructor it runs after
// the body of ~MainAbstract, when the application's timers and queued calls are already gone.
MainAbstract::SharedState::~SharedState() {
    graphics::AnimationRandom::_setRandom(nullptr);
    // The sprite is borrowed from the pool in o_initApp1 and goes back to it; it is null when
    // start-up ended before that step.
    if (guiRootSprite) gui::StaticManager::_setSpriteGUI(guiRootSprite);
    config::GraphicsDatabase::_setDatabase(nullptr);
    EmbededTextures::_disposeAll();
    EmbededTextures::_setDecoder(nullptr);
    // Cleared only while it still points at this runtime: an application built in the meantime has
    // put its own there, and that one must stay.
    if (g_poolRandom == &runtime) g_poolRandom = nullptr;
    utils::AnalyticsHelper::_dispose();
}

// Bundles references to the parts, so each pointer is checked before it is dereferenced. The
// profile is the last of them to appear, which makes this callable from the end of that step in
// o_createProfile onwards. The stores, the sound model and the skin manager are not checked
// because the constructor makes them.
AppServices MainAbstract::_services() {
    if (!m_gStage || !m_globalStage || !m_guiManager || !m_guiNode || !m_tutorialViewPort || !m_playerProfile ||
        !m_playerSession || !m_mainDatabase || !m_gameCoreMediator)
        throw platform::IllegalOperationError("the application's services are asked for before they exist");
    return AppServices{m_runtime,           m_renderer,         m_textEngine,      m_options,
                       *m_gStage,           *m_globalStage,     *m_guiManager,     *m_guiNode,
                       *m_tutorialViewPort, *m_localStorage,    *m_playerProfile,  *m_playerSession,
                       *m_mainDatabase,     *m_gameCoreMediator, *m_soundModel,    *m_skinManager,
                       m_currentSkin,       m_conectionStatusRegister};
}

// ---------------------------------------------------------------- start-up

void MainAbstract::o_storageInicialized() {
    std::optional<std::string> language;
    // On a first run the store is not asked, which leaves the optional empty and leads to the
    // detection below.
    if (!m_localStorage->_isFirstRun()) language = m_localStorage->_getLanguage();
    // A first run, or a store without a language: detected and stored.
    if (!language || language->empty()) {
        language = Localization::_getLanguages(m_runtime.device());
        m_localStorage->_setLanguage(*language);
    }
    // Has to come before the first o_loading that shows a tip, since the tips are looked up by key
    // in the chosen language.
    Localization::_initLanguages(*language);
    m_currentLngId = *language;
    m_connections += m_runtime.uncaughtError.connect([this](const std::string& error) { o_onUncaughtError(error); });
    m_timers.push_back(m_runtime.setTimeout(kStartLoadingsDelayMs, [this] { o_startLoadings(); }));
}

void MainAbstract::o_startLoadings() { o_initPlexoGStageGFonts(); }

void MainAbstract::o_initPlexoGStageGFonts() {
    if (m_loadingOnCPU) m_loadingOnCPU->_show();
    m_globalStage = std::make_unique<foundation::GlobalStage>(&m_stage);
    // The fonts are set up from inside the stage's own start, through this callback, because the
    // choice between advanced and plain fonts is made there and arrives as its argument.
    m_gStageStart = std::make_unique<gstage::GStageStart>(
        m_renderer, m_runtime, *m_globalStage,
        [this](bool advanced) { fonts::GFont::_init(advanced, m_textEngine, m_renderer.textures()); });
    m_connections +=
        m_gStageStart->SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.connect([this] { o_plexoGstageGfontsInicialized(); });
    // Started last, with the signal already connected. The stage is asked for with extra height,
    // _STAGE_HEIGHT_OFFSET_STAGE3D on top of the nominal one.
    m_gStageStart->_init(Constants::_STAGE_WIDTH, Constants::_STAGE_HEIGHT + Constants::_STAGE_HEIGHT_OFFSET_STAGE3D);
}

void MainAbstract::o_plexoGstageGfontsInicialized() {
    m_gStage = m_gStageStart->_gStageInGame();
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    // The stage gets the inverse of the camera's zoom: a camera zoom of 2 gives a stage zoom of
    // 0.5.
    m_gStage->_zoom(1 / zoom);
    m_gStage->_setPosition(0, 0);

    // The renderer can draw now, so the first loading picture gives way to the one on the graphics
    // stage. o_loading has no effect before this point, because it needs the new picture.
    m_loadingOnCPU.reset();
    m_loadingOnGPU = std::make_unique<StartupLoadingGSprite>(m_runtime, m_renderer);
    o_loading("#LOADING_TIP_8", 0.6, 80);

    m_textureLoader = std::make_unique<gstage::TextureCreator>(m_runtime, *m_files, m_renderer.textures(),
                                                               m_pictureDecoder,
                                                               Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU);
    m_connections += m_textureLoader->_ready().connect(
        [this](const std::shared_ptr<config::IGraphicsDatabase>& database) { o_loadedTextures(database); });
    m_connections += m_textureLoader->_fault().connect([this] { o_startupFailed("the texture atlases did not load"); });
    const bool low = Constants::_TEXTURE_QUALITY_LOW;
    m_textureLoader->_load("config", "asset/output/atlases/", low ? "kontext@0.5" : "kontext",
                           Constants::_PARALER_LOAD_ATLAS, Constants::_PARALER_LOAD_ATLAS_TIMEOUT, low ? 2 : 1);
}

void MainAbstract::o_loadedTextures(const std::shared_ptr<config::IGraphicsDatabase>& database) {
    // An earlier failure has already put up the error screen, and a late answer from the atlas
    // loader must not carry start-up on behind it.
    if (m_startupError) return;
    // A sprite the game draws by name that no atlas holds would stop the
    // game the first time it is drawn: the install is broken, said now.
    if (const std::vector<std::string>& missing = m_textureLoader->_missingNames(); !missing.empty()) {
        std::string names;
        // Names at most three sprites and counts the rest: with five missing the text ends in the
        // first three names and "and 2 more", with two it holds just both names.
        for (std::size_t i = 0; i < missing.size() && i < 3; ++i) names += (i ? ", " : "") + missing[i];
        if (missing.size() > 3) names += " and " + std::to_string(missing.size() - 3) + " more";
        o_startupFailed("the atlases of " + m_textureLoader->_contextPath() + " lack the sprite" +
                        (missing.size() > 1 ? "s " : " ") + names);
        return;
    }
    m_timers.push_back(m_runtime.setTimeout(kDailyRewardDelayMs, [this] { o_scheduleDailyRewards(); }));
    config::GraphicsDatabase::_setDatabase(database);
    // Sounds and levels load side by side and may finish in either order. Each ends in
    // o_tryInicialize, and the last one to arrive goes on with start-up.
    o_loadSounds();
    if (Constants::_LOAD_EXPORTED_LEVELS) {
        // The loader is kept under its concrete type until its failure signal is connected, and
        // then moved to m_levelLoader. The steps after the branch use the shared interface and do
        // not care which kind was chosen.
        auto loader = std::make_unique<loaders::LevelLoaderBin>(MAIN_LEVELS_EXPORTED_URL, m_runtime);
        m_connections += loader->SIGNAL_LOAD_FAILED.connect(
            [this](const std::string& reason) { o_startupFailed("the level database did not load (" + reason + ")"); });
        m_levelLoader = std::move(loader);
    } else {
        auto loader = std::make_unique<loaders::LevelLoaderXML>(MAIN_LEVELS_URL, m_runtime);
        m_connections += loader->SIGNAL_LOAD_FAILED.connect(
            [this](const std::string& reason) { o_startupFailed("the level files did not load (" + reason + ")"); });
        m_levelLoader = std::move(loader);
    }
    m_connections += m_levelLoader->_signalCategoryDefinitionLoaded().connect(
        [this](const loaders::CategoryList& definitions) { o_loadedDefinitions(definitions); });
    // Comes after both signals are connected, so neither the definitions nor a failure can be
    // missed.
    m_levelLoader->_load();
    o_loading("#LOADING_TIP_7", 0.7);
}

void MainAbstract::o_scheduleDailyRewards() {
    // Not localised: the texts the notifications always carried.
    o_createNotification(1, "+ 120 coins", "Daily reward ready", 4 * 86400, 1);
    // The fourth argument counts on the same scale as the 4 * 86400 = 345600 above: 604800 is 7 *
    // 86400 and 1209600 is 14 * 86400, so the rewards grow with the wait.
    o_createNotification(2, "+ 180 coins", "Daily reward ready", 604800, 2);
    o_createNotification(3, "+ 360 coins", "Daily reward ready", 1209600, 3);
}

void MainAbstract::o_loadSounds() {
    if (!Constants::_SOUNDS_ENABLED || !m_audio) {
        // Without sound the step still has to report, or o_tryInicialize would wait for good. The
        // zero delay lets o_loadedTextures finish setting up the level loader first; the call
        // carries no database and o_soundLoaded puts an empty one in its place.
        m_timers.push_back(m_runtime.setTimeout(0, [this] { o_soundLoaded(); }));
        return;
    }
    // The loader leaves out a list it cannot read; a game without its sound
    // lists is a broken install, so both are read here too, and the GUI step
    // waits for that check.
    m_soundListsUnchecked = 2;
    // The count above must equal the number of lists here. Each list that reads well takes one
    // off; a failed one does not, so the GUI step stays shut.
    for (const std::string& list : {MAIN_SOUNDS_URL, MAIN_SOUNDTRACK_URL}) {
        m_files->load(
            list,
            [this, list](std::vector<std::uint8_t> bytes) {
                // A damaged list is a broken install like a missing one.
                pugi::xml_document document;
                const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
                // Text that parses but has no root element is refused as well. In that case the
                // parser has no error to describe, so its description is added only when the parse
                // itself failed.
                if (!parsed || !document.document_element()) {
                    o_startupFailed("the sound lists did not load (" + list + ": not well-formed XML" +
                                    (parsed ? std::string() : std::string(", ") + parsed.description()) + ")");
                    return;
                }
                // Counted down before the call, because o_tryInicialize returns while any list is
                // still unchecked. The list that brings the count to zero may be the last thing
                // start-up was waiting for.
                --m_soundListsUnchecked;
                o_tryInicialize();
            },
            [this, list](const std::string& reason) {
                o_startupFailed("the sound lists did not load (" + list + ": " + reason + ")");
            });
    }
    // The effects come from the compiled-in set; only the soundtracks are
    // read from their files.
    m_soundLoader = std::make_unique<loaders::SoundLoaderCombinate>(m_runtime, *m_audio);
    m_soundLoader->_addUrl(MAIN_SOUNDS_URL, true);
    m_soundLoader->_addUrl(MAIN_SOUNDTRACK_URL, false);
    m_connections += m_soundLoader->_signalSoundsLoad().connect(
        [this](std::shared_ptr<soundEngine::SoundDatabase> database) { o_soundLoaded(std::move(database)); });
    m_soundLoader->_load(2);
}

void MainAbstract::o_soundLoaded(std::shared_ptr<soundEngine::SoundDatabase> database) {
    // A missing database becomes an empty one. The pointer doubles as the mark that this step is
    // over, and o_tryInicialize would never pass with a null one.
    m_soundDatabase = database ? std::move(database) : std::make_shared<soundEngine::SoundDatabase>();
    o_tryInicialize();
}

void MainAbstract::o_loadedDefinitions(const loaders::CategoryList& definitions) {
    m_categoryDefs = definitions;
    o_tryInicialize();
}

// The gate where the parallel loads meet. It is called whenever a sound list, the sound database
// or the level definitions arrive, and returns without effect until the last of them is there. It
// passes once, so a signal that comes again cannot build the GUI twice.
void MainAbstract::o_tryInicialize() {
    if (m_guiStepDone || m_startupError || m_soundListsUnchecked > 0) return;
    if (!m_soundDatabase || !m_categoryDefs) return;
    const auto first = o_firstCategory();
    // Later steps rely on this check and index the worlds without testing again: o_createProfile
    // uses worlds 0 to 5, o_setStatusOnFromProfile the first level of world 0. Five worlds stop
    // start-up here; six, with at least one level in the first, go through.
    if (!first || first->_worlds.size() < static_cast<std::size_t>(kFirstWorlds) || first->_worlds[0]->_levels.empty()) {
        o_startupFailed("the level database holds fewer than six worlds");
        return;
    }
    // Set before the two steps run, so that a call coming in from inside them returns at once.
    m_guiStepDone = true;
    o_initApp1();
    o_initApp2();
}

void MainAbstract::o_initApp1() {
    o_loading("#LOADING_TIP_5", 0.75);
    m_guiNode = std::make_unique<platform::Node>("gui");
    m_guiNode->mouseEnabled(true);
    m_guiNode->mouseChildren(true);
    m_renderer.root().addChild(*m_guiNode);
    // The pool is made by the first application and kept by the next ones. It therefore asks
    // g_poolRandom at each draw, not one fixed runtime, and gets 0.5 when no application is alive.
    if (!gui::StaticManager::spritePool())
        gui::StaticManager::_init([] { return g_poolRandom ? g_poolRandom->random() : 0.5; });
    // Remembered in m_shared as well, whose destructor hands the sprite back to the pool.
    m_shared.guiRootSprite = gui::StaticManager::_getSpriteGUI();
    m_guiManager = std::make_unique<gui::GUIManager>(100, gui::LayerConfig::_getLayerId(), m_shared.guiRootSprite);
    m_guiManager->_getLayer()._setClickable(true, 0);
    m_guiNode->addChild(*m_guiManager->_getLayer()._getGraphics());
}

// Needs the GUI manager from o_initApp1. The core and the sound model are made directly; whatever
// depends on the level database or the profile is put in the queue by the last call.
void MainAbstract::o_initApp2() {
    o_create_GameCoreMediator();
    m_soundModel->_init(m_soundDatabase);
    using soundEngine::PlaylistDefinitions;
    for (const std::string& playlist : {PlaylistDefinitions::SOUNDTRACK_MAIN_MENU, PlaylistDefinitions::SOUNDTRACK_INGAME})
        m_soundModel->_getMusicEngine()._addPlaylist(PlaylistDefinitions::_getPlaylist(playlist), playlist);
    o_create_MainDatabase_Profile_MainMenuMediator();
}

void MainAbstract::o_create_GameCoreMediator() {
    m_tutorialViewPort = std::make_unique<gui::TutorialViewPortManager>(*m_guiManager, *m_globalStage, true);
    m_buttonAreaInvisible = std::make_unique<gui::ButtonAreaInvisibleScale4Advanced>(*m_guiManager);
    playerProfile::GoldLogic::_init();
    m_gameCoreMediator = o_newGameCoreMediator();
}

// Gives the core a set of factories instead of finished objects. They capture this and read the
// members when the core calls them, so the profile, which does not exist yet at this point, is
// found later. Where a part they need is lacking, several of them return null.
std::unique_ptr<engine::GameCoreMediator> MainAbstract::o_newGameCoreMediator() {
    // Made once and kept in a member, because the core receives a reference to it. o_changeSkin
    // later gives the core the skin's own factories.
    if (!m_prototypesFactory) m_prototypesFactory = std::make_unique<engine::PrototypesFactoryHeadless>();
    engine::GameCoreParts parts;
    parts.viewMediator = [this](engine::GameEngine& engine, graphics::AnimationFactory* animationFactory,
                                engine::PrototypesFactory& prototypesFactory)
        -> std::unique_ptr<engine::IInGameViewMediator> {
        if (!m_gStage) return nullptr;
        return std::make_unique<graphics::InGameViewMediator>(engine, *m_gStage, animationFactory, &prototypesFactory);
    };
    parts.background =
        [this](graphics::AnimationFactory* animationFactory) -> std::unique_ptr<engine::IInGameBackground> {
        if (!animationFactory || !m_gStage) return nullptr;
        std::unique_ptr<gstage::Animation> animation =
            animationFactory->_getAnimation(graphics::AnimationFactory::INGAME_BACKGROUND);
        // The same object is seen through a second interface. When the animation is no background
        // the cast gives null, and the unique_ptr still owns the animation and destroys it on
        // return.
        auto* background = dynamic_cast<engine::IInGameBackground*>(animation.get());
        if (!background) return nullptr;
        m_gStage->_addAmimation(animation.get());
        // Ownership passes from the animation pointer to the background pointer returned below;
        // without the release both would delete the one object. The stage was given a raw pointer.
        // Releasing after the stage call means that an exception there still frees the animation.
        animation.release();
        return std::unique_ptr<engine::IInGameBackground>(background);
    };
    parts.inGameGUI = [this]() -> std::unique_ptr<engine::IInGameHUD> {
        return std::make_unique<ingame::InGameGUI>(*m_globalStage,
                                                   std::make_shared<ingame::PrototypesSuperWeaponDefinition>(),
                                                   *m_guiManager, [this] { return m_runtime.getTimer(); });
    };
    parts.mediatorShowSolution = [this](engine::GameEngine& engine, engine::IInGameHUD* hud,
                                        engine::GameSuperWeaponLogic&) -> std::unique_ptr<engine::IMediatorShowSolution> {
        if (!m_gStage) return nullptr;
        // The cast gives null when the core runs with a head-up display of another kind. The
        // profile is passed as a function, so the mediator asks for the current one each time and
        // not for the one of this moment.
        return std::make_unique<ingame::MediatorShowSolution>(engine, dynamic_cast<ingame::InGameGUI*>(hud),
                                                              m_tutorialViewPort.get(), *m_gStage,
                                                              [this] { return m_playerProfile.get(); });
    };
    parts.boss = [this](engine::GameCoreMediator& core, const std::string& levelId) -> std::unique_ptr<engine::IBossAbstract> {
        if (!ingame::BossManager::_isBossInLevel(levelId)) return nullptr;
        // Set up anew for each level that has a boss, before the boss is asked for, so the manager
        // works with the core and the profile of now. Levels without a boss leave it untouched.
        ingame::BossManager::_init(&core, m_gStage, &core._getGameLogic(), m_guiManager.get(), m_playerProfile.get(),
                                   &m_runtime);
        return ingame::BossManager::_getBoosMediator(levelId);
    };
    return std::make_unique<engine::GameCoreMediator>(m_runtime, *m_prototypesFactory, nullptr, std::move(parts));
}

// Puts the rest of start-up into the call queue, driven by the stage's frames, so the work is
// spread out instead of done in one go. The order matters: the profile needs the level database,
// the menus need both, the skin is read from the profile, and the main loop starts when all of
// these stand.
void MainAbstract::o_create_MainDatabase_Profile_MainMenuMediator() {
    const std::int32_t tick = Constants::_TIMEOU_TICK_IN_FUNCTION_CALL;
    // Drops whatever an earlier use left in the queue, so the steps below are the first to run.
    QueueCallFunction::_clear();
    QueueCallFunction::_setFrameSource(&m_stage);
    QueueCallFunction::_activate();
    QueueCallFunction::_addFunctionCall([this] { o_createMainBaseDatabase(); }, 1, "level id database");
    QueueCallFunction::_addFunctionCall([this] { o_createProfile(); }, 1, "profile");
    QueueCallFunction::_addFunctionCall([this] { o_createMainMenuMediator(); }, tick, "main menu");
    QueueCallFunction::_addFunctionCall([this] { o_setStatusOnFromProfile(); }, 1, "menu states");
    QueueCallFunction::_addFunctionCall([this] { o_finalInit(); }, tick, "final init");
    QueueCallFunction::_addFunctionCall([this] { o_created_completed_MainDatabase_Profile_MainMenuMediator(); }, tick,
                                        "controller wiring");
    QueueCallFunction::_addFunctionCall(
        [this](const platform::Value& skin) { o_changeSkin(skin.isText() ? skin.asText() : "CLASSIC"); }, 5,
        "skin", std::function<platform::Value()>([this] {
            // Passed as a function because m_playerProfile is still null while the queue is being
            // filled. A profile without a skin gives NONE, which becomes CLASSIC; a stored NONE
            // ends the same way.
            const std::string stored = m_playerProfile->_getSkinActivated().value_or("NONE");
            return platform::Value(stored == "NONE" ? std::string("CLASSIC") : stored);
        }));
    QueueCallFunction::_addFunctionCall([this] { o_completedLoadings(); }, 0, "completed loadings");
    QueueCallFunction::_addFunctionCall([this] { o_initUpdating(); }, 0, "updating");
    QueueCallFunction::_addFunctionCall([this] { o_aplicationInicialized(); }, 0, "application initialised");
}

void MainAbstract::o_createMainBaseDatabase() {
    // The definitions can be dereferenced here because o_tryInicialize queued this step only after
    // they had arrived.
    m_mainDatabase = std::make_unique<loaders::MainDataBase>(*m_categoryDefs);
    o_loading("#LOADING_TIP_4", 0.7);
}

void MainAbstract::o_createProfile() {
    const auto first = o_firstCategory();
    // Fills the profile class's own world ids from the first category, in order, before either
    // branch below builds a profile. A world the database has no id for gets an empty string.
    std::string* worldIds[] = {&playerProfile::PlayerProfile::WORLD_0_ID, &playerProfile::PlayerProfile::WORLD_1_ID,
                               &playerProfile::PlayerProfile::WORLD_2_ID, &playerProfile::PlayerProfile::WORLD_3_ID,
                               &playerProfile::PlayerProfile::WORLD_4_ID, &playerProfile::PlayerProfile::WORLD_5_ID};
    for (std::int32_t i = 0; i < kFirstWorlds; ++i)
        *worldIds[i] = m_mainDatabase->_getID(first->_worlds[static_cast<std::size_t>(i)]).value_or("");

    // Still true after o_storageInicialized has stored the language; it is _firstRunCompleted
    // below that ends the first run.
    if (m_localStorage->_isFirstRun()) {
        m_playerProfile =
            playerProfile::PlayerProfile::_getDefaultPlayerProfile(*m_mainDatabase, *m_categoryDefs, m_runtime);
        m_localStorage->_firstRunCompleted();
        // Written beside the frames: a first start waits for no disk.
        o_autoSave();
    } else {
        m_playerProfile = std::make_unique<playerProfile::PlayerProfile>(m_runtime);
        // These seven sections are the ones o_changeProgress writes back. A new section has to be
        // added in both places, or it would be saved without being read, or the other way round.
        m_playerProfile->_initPlayerProfile(
            m_localStorage->_getGlobalDataStorage(), m_localStorage->_getLeaderBoardStorage(),
            m_localStorage->_getLevelProgressStorage(), m_localStorage->_getTimeIncerementStorage(),
            m_localStorage->_getOfferStorage(), m_localStorage->_getNewsStorage(),
            m_localStorage->_getLevelIndexStorage());
        // Tells the profile whether at least one store had to be restored from its backup.
        m_playerProfile->_setRecoveredFromBackup(!m_localStorage->_recoveredStores().empty());
        // The profile's signals are not connected until o_subscribeProfile, so changes made by the
        // version update must be copied to the stores by hand.
        if (m_playerProfile->_updateProfileVersion(*m_mainDatabase, *m_categoryDefs)) o_changeProgress();
    }
    // Before the subscriptions: the first count reaches no listener.
    m_playerProfile->_setGlobalApplicationStarts(m_playerProfile->_getGlobalAplicationStarts() + 1);
    o_subscribeProfile();
    o_loading("#LOADING_TIP_2", 0.75);
}

void MainAbstract::o_createMainMenuMediator() {
    o_loading("#LOADING_TIP_3", 0.8);
    // Stops the queue before the menus are built, since the steps after this one need them ready.
    // SIGNAL_INICIALIZED starts it again; a mediator that does not raise it keeps start-up waiting
    // here.
    QueueCallFunction::_deactivate();
    m_mainMenuMediator = o_newMainMenuMediator();
    if (m_mainMenuMediator) {
        m_connections += m_mainMenuMediator->SIGNAL_INICIALIZED().connect([] { QueueCallFunction::_activate(); });
        m_conectionStatusRegister._register(m_mainMenuMediator.get());
    } else {
        // No menus to wait for: the queue goes on as if they were ready.
        QueueCallFunction::_activate();
    }
}

std::unique_ptr<IMainMenuMediator> MainAbstract::o_newMainMenuMediator() {
    auto mediator = std::make_unique<mainMenu::MainMenuMediator>(*m_categoryDefs, *m_mainDatabase, *m_guiManager,
                                                                 *m_globalStage, *m_playerProfile, m_runtime);
    mediator->_setVersion(EmbeddedVersion::getCurrentVersion());
    return mediator;
}

// Brings freshly built menus in line with the loaded profile: first the status of each saved
// level, then status, counts and selection for each world. Later changes reach the menus one by
// one through the handlers connected in o_subscribeProfile.
void MainAbstract::o_setStatusOnFromProfile() {
    if (!m_mainMenuMediator) return;
    const auto first = o_firstCategory();
    const std::string worldZero = m_mainDatabase->_getID(first->_worlds[0]).value_or("");
    const std::string firstLevel = m_mainDatabase->_getID(first->_worlds[0]->_levels[0]).value_or("");
    const std::string lastReady = m_playerProfile->_getPlayerLastReadyToBuyLevel().value_or("");
    const std::string maxPlayed = m_playerProfile->_getPlayerMaxLevelPlayed().value_or("");
    IMainMenuMediator& menu = *m_mainMenuMediator;
    for (const std::string& id : m_playerProfile->_getSavedLevelProgress()) {
        // A saved id that the database does not resolve to a level is skipped, so the menus are
        // never asked about a level they cannot have.
        if (!std::dynamic_pointer_cast<loaders::LevelDef>(m_mainDatabase->_getObject(id))) continue;
        menu._setLevelStatus(id, m_playerProfile->_getLevelStatus(id),
                             m_playerProfile->_getLevelAchievements(id).value_or("none"));
    }
    for (const std::string& id : m_playerProfile->_getGlobalProgress()) {
        // The global progress may hold ids other than worlds; the cast lets only worlds through.
        if (!std::dynamic_pointer_cast<loaders::WorldDef>(m_mainDatabase->_getObject(id))) continue;
        const std::string status = m_playerProfile->_getWorldStatus(id);
        menu._setStatusOnWorld(id, status);
        menu._setStarsOnWorld(id, m_playerProfile->_getWorldStars(id), m_playerProfile->_getWorldStarsTotal(id));
        menu._setGoldFieshesOnWorld(id, m_playerProfile->_getWorldGoldFishies(id),
                                    m_playerProfile->_getWorldGoldFishiesTotal(id));
        menu._setLevelsOnWorld(id, m_playerProfile->_getWorldLevelsCompleted(id),
                               m_playerProfile->_getWorldLevelsTotal(id));
        // The world that holds the last ready level, which need not be the world of this round.
        // The selections below use it together with lastReady, so both name the same place.
        const std::string readyParent = loaders::MainDataBase::_getParentIdbyById(lastReady);
        if (status == ProgressStatus::COMPLETED) menu._selectLevelLastInWorld(id);
        else if (status != ProgressStatus::LOCKED && lastReady != firstLevel)
            menu._selectLevelInWorld(readyParent, lastReady, false);
        if (lastReady != firstLevel) menu._selectWorld(readyParent, false);
        // When the highest level played is still the very first one, the selection goes to that
        // level in world zero, whatever the round's world is.
        if (maxPlayed == firstLevel) menu._selectLevelInWorld(worldZero, firstLevel, false);
        if (status == ProgressStatus::COMPLETED) menu._hide();
    }
}

void MainAbstract::o_created_completed_MainDatabase_Profile_MainMenuMediator() { o_loading("#LOADING_TIP_1", 0.9); }

// Runs once from the start-up queue and again whenever the profile's activated skin changes. The
// skin manager is switched first, because the sound and core factories below are taken from it.
void MainAbstract::o_changeSkin(const std::string& skinId) {
    // The loading picture is there during start-up only, so a change of skin in the running game
    // shows no tip.
    if (m_loadingOnGPU) o_loading("#LOADING_TIP_6", 1);
    // An unknown id (a damaged profile) plays on in the skin of before, or in
    // the classic one when none was set yet.
    if (!m_skinManager->_setSkin(skinId) && !m_skinManager->_getPrototypesFactory())
        m_skinManager->_setSkin(graphics::SkinManager::CLASSIC);
    m_currentSkin = m_skinManager->_hasSkin(skinId) ? skinId : graphics::SkinManager::CLASSIC;
    GameEvents::_emit("skin", {{"id", m_currentSkin}});
    m_soundModel->_setFactory(m_skinManager->_getSoundFactory());
    if (m_gameCoreMediator) {
        // The prototypes factory is dereferenced without a test: the fallback above sets the
        // classic skin whenever no factory is there. The reset follows the swap so that it meets
        // the new factories.
        m_gameCoreMediator->_setFactories(m_skinManager->_getAnimationFactory(), *m_skinManager->_getPrototypesFactory());
        m_gameCoreMediator->_reset();
    }
}

void MainAbstract::o_completedLoadings() {
    // The boss registry is initialised here once the bosses exist.
}

void MainAbstract::o_initUpdating() {
    if (Constants::_SLEEP_FROM_DEACTIVATE_EVENT) {
        m_connections += m_runtime.activate.connect([this] { o_activated(); });
        m_connections += m_runtime.deactivate.connect([this] { o_deactivate(); });
    }
    // One means running, zero paused. Each deactivate takes one off and each activate adds one,
    // and work is done only on the step between 1 and 0. Two deactivates in a row lead to -1, and
    // then it takes two activates to resume.
    m_updating = 1;
    o_addMainUpdate();
}

// The last queued step: swaps the loading picture for the start logo, stops the queue and marks
// start-up as done. The start count was already raised in o_createProfile, so the iOS question
// falls on starts 1, 6, 11 and so on.
void MainAbstract::o_aplicationInicialized() {
    if (m_loadingOnGPU) m_loadingOnGPU->_dispose();
    m_loadingOnGPU.reset();
    // What start-up built and let go of (loading pictures, decoded pages,
    // text bitmaps) leaves the heap here.
    m_runtime.reclaimMemory();
    m_StartLogo = std::make_unique<graphics::StartLogo>();
    m_StartLogo->_callBackFinish = [this] { o_logoAnimationFinished(); };
    m_startLogoSlot = m_stage.enterFrame().connect([this] {
        if (m_StartLogo) m_StartLogo->_update();
    });
    if (m_guiNode) m_guiNode->addChild(*m_StartLogo->_getGraphics());
    QueueCallFunction::_deactivate();
    // Asked again every fifth start until the player allows it.
    if (utils::Platform::_isIOS() && !o_isRegistredOnIOS() && m_playerProfile &&
        m_playerProfile->_getGlobalAplicationStarts() % 5 == 1)
        m_timers.push_back(m_runtime.setTimeout(kRegisterOnIOSDelayMs, [this] { o_registerOnIOS(); }));
    utils::AnalyticsHelper::_StartApp();
    // From here on o_startupFailed does nothing, so a late loader failure cannot replace a running
    // game with the error screen.
    m_initialized = true;
}

void MainAbstract::o_logoAnimationFinished() {
    // Disconnected before the logo is destroyed, so no further frame tries to move it.
    m_startLogoSlot.disconnect();
    m_StartLogo.reset();
}

// With o_hideMainMenu this switches between menus and game, so that one of them is active at a
// time. Going to the menus also cleans the core before turning it off; going back merely turns it
// on.
void MainAbstract::o_showMainMenu() {
    if (m_mainMenuMediator) m_mainMenuMediator->_show();
    if (m_gameCoreMediator) {
        m_gameCoreMediator->_clean();
        m_gameCoreMediator->_activate(false);
    }
}

void MainAbstract::o_hideMainMenu() {
    if (m_mainMenuMediator) m_mainMenuMediator->_hide();
    if (m_gameCoreMediator) m_gameCoreMediator->_activate(true);
}

void MainAbstract::o_loading(const std::string& tipKey, double target, double speed) {
    // Lets every start-up step report its progress without asking whether the loading picture is
    // up. Before it exists, and after start-up has ended or failed, the report is dropped.
    if (!m_loadingOnGPU) return;
    StartupLoadingGSprite::_setLoadingText(Localization::_getLocalization(tipKey));
    StartupLoadingGSprite::_setProgress(target, speed);
}

std::shared_ptr<loaders::CategoryDef> MainAbstract::o_firstCategory() const {
    // Null means that no definitions have come or that their list is empty. o_tryInicialize tests
    // for it; the later steps rely on that test and use the result directly.
    if (!m_categoryDefs || m_categoryDefs->empty()) return nullptr;
    return m_categoryDefs->front();
}

// Ends start-up with an error screen. The first failure wins: later ones return at once, and the
// stored text also makes o_loadedTextures and o_tryInicialize refuse to go on when other loaders
// answer late.
void MainAbstract::o_startupFailed(const std::string& what) {
    if (m_startupError || m_initialized) return;
    m_startupError = "MORVI cannot start: " + what + ".";
    platform::debugLog("app", "start-up stopped: %s", what.c_str());
    QueueCallFunction::_deactivate();
    if (m_loadingOnGPU) m_loadingOnGPU->_dispose();
    m_loadingOnGPU.reset();
    m_loadingOnCPU.reset();
    // A failure may come before the fonts are set up; then there is no text field to show and the
    // log line above carries the reason alone.
    if (fonts::GFont::m_managerText) {
        const double zoom = foundation::ScreenMetrics::_cameraZoom();
        m_errorField = fonts::GFont::_getFontMorviSolid(24);
        m_errorField->_width(static_cast<std::int32_t>(Constants::_STAGE_WIDTH * zoom));
        m_errorField->_alignC();
        m_errorField->x(0);
        // Twenty units above the middle of the zoomed stage: for a stage height of 600 and a zoom
        // of 1 that is y = 280.
        m_errorField->y(Constants::_STAGE_HEIGHT * zoom / 2 - 20);
        m_errorField->_setPlainText(*m_startupError);
        m_renderer.root().addChild(*m_errorField);
    }
    // Nothing else draws now: the error screen keeps the picture up.
    m_connections += m_stage.enterFrame().connect([this] {
        m_renderer.update();
        m_renderer.render();
    });
}

// ---------------------------------------------------------------- profile

void MainAbstract::o_subscribeProfile() {
    auto& p = *m_playerProfile;
    // A plain change only copies the profile to the stores, while the signal below also flushes
    // them. The remaining signals carry single changes, most of which go on to the menus.
    m_connections += p.SIGNAL_PLAYER_PROFILE_CHANGED.connect([this] { o_changeProgress(); });
    m_connections += p.SIGNAL_SAVE_LOCAL_STORAGE_IMMEDIATELY.connect([this] { o_saveProfile(); });
    m_connections += p.SIGNAL_PLAYER_ACTION_INCREMENT.connect(
        [this](const std::string&, std::int32_t) { o_actionIncrementChange(); });
    m_connections +=
        p.SIGNAL_PLAYER_LAST_LEVEL_PLAYED.connect([this](const std::string& id) { o_lastLevelPlayed(id); });
    m_connections += p.SIGNAL_LEVEL_STATUS_CHANGED.connect(
        [this](const std::string& id, const std::string& state) { o_changeLevelStatus(id, state); });
    m_connections += p.SIGNAL_LEVEL_ACHIEVEMENTS_CHANGED.connect(
        [this](const std::string& id, const std::string&) { o_changeLevelAchievements(id); });
    m_connections += p.SIGNAL_WORLD_STATUS_CHANGED.connect(
        [this](const std::string& id, const std::string& state) { o_changeWorldStatus(id, state); });
    m_connections += p.SIGNAL_WORLD_STARS_CHANGED.connect(
        [this](const std::string& id, std::int32_t n) { o_changeWorldStars(id, n); });
    m_connections += p.SIGNAL_WORLD_GOLD_FISHIES_CHANGED.connect(
        [this](const std::string& id, std::int32_t n) { o_changeGoldFishies(id, n); });
    m_connections += p.SIGNAL_WORLD_LEVELS_COMPLETED_CHANGED.connect(
        [this](const std::string& id, std::int32_t n) { o_changeLevelCompled(id, n); });
    m_connections += p.SIGNAL_GLOBAL_PAYMENT_CHANGED.connect([this](bool adFree) { o_changeGlobalPayment(adFree); });
    m_connections += p.SIGNAL_SKIN_ACTIVATED_CHANGED.connect([this](const std::string& id) { o_changeSkin(id); });
}

// Copies the profile's sections into the stores without flushing; o_saveProfile and o_autoSave do
// that afterwards. Anything changed in the profile but not copied here would be missing from the
// next flush.
void MainAbstract::o_changeProgress() {
    if (!m_playerProfile) return;
    auto& p = *m_playerProfile;
    auto& s = *m_localStorage;
    s._setGlobalDataStorage(p._getGlobalDataStorage());
    s._setLeaderBoardStorage(p._getLeaderBoardStorage());
    s._setTimeIncerementStorage(p._getTimeIncerementStorage());
    s._setLevelProgressStorage(p._getLevelProgressStorage());
    s._setOfferStorage(p._getOfferStorage());
    s._setNewsStorage(p._getNewsStorage());
    s._setLevelIndexStorage(p._getLevelIndexStorage());
}

void MainAbstract::o_saveProfile() {
    if (!m_playerProfile) return;
    // Comes before the copy, so that whatever o_beforeSave changes in the profile is part of this
    // save.
    o_beforeSave();
    o_changeProgress();
    m_localStorage->_flushAll();
    GameEvents::_emit("flush");
}

void MainAbstract::o_autoSave() {
    if (!m_playerProfile) return;
    o_beforeSave();
    // The bytes are made here; the store writer puts them on the device, so
    // a slow disk never holds up a frame. Every other save waits for it.
    o_changeProgress();
    m_localStorage->_flushAllOffThread();
    GameEvents::_emit("flush");
}

void MainAbstract::o_actionIncrementChange() {
    // Action counts touch one section, so that one alone is copied instead of all seven.
    m_localStorage->_setTimeIncerementStorage(m_playerProfile->_getTimeIncerementStorage());
}

void MainAbstract::o_lastLevelPlayed(const std::string& levelId) {
    if (m_mainMenuMediator) m_mainMenuMediator->_setPlayerLevelLast(levelId);
    // The stores are brought up to date even when there are no menus to tell.
    o_changeProgress();
}

void MainAbstract::o_changeLevelStatus(const std::string& levelId, const std::string& state) {
    if (!m_mainMenuMediator) return;
    // The status shown is read from the profile again, while the state passed in decides below
    // whether to select the level. A level that has just become ready to buy or to play is
    // selected; any other change only updates its display.
    m_mainMenuMediator->_setLevelStatus(levelId, m_playerProfile->_getLevelStatus(levelId),
                                        m_playerProfile->_getLevelAchievements(levelId).value_or("none"));
    if (state == ProgressStatus::READY_TO_BUY || state == ProgressStatus::READY_TO_PLAY)
        m_mainMenuMediator->_selectLevelD(levelId, false);
}

void MainAbstract::o_changeLevelAchievements(const std::string& levelId) {
    if (!m_mainMenuMediator) return;
    m_mainMenuMediator->_setLevelStatus(levelId, m_playerProfile->_getLevelStatus(levelId),
                                        m_playerProfile->_getLevelAchievements(levelId).value_or("none"));
}

void MainAbstract::o_changeWorldStatus(const std::string& worldId, const std::string& state) {
    if (m_mainMenuMediator) m_mainMenuMediator->_setStatusOnWorld(worldId, state);
}

void MainAbstract::o_changeWorldStars(const std::string& worldId, std::int32_t stars) {
    // The signal carries the new count alone, so the total is fetched from the profile to give the
    // menu both. The handlers for gold fishies and completed levels work the same way.
    if (m_mainMenuMediator)
        m_mainMenuMediator->_setStarsOnWorld(worldId, stars, m_playerProfile->_getWorldStarsTotal(worldId));
}

void MainAbstract::o_changeGoldFishies(const std::string& worldId, std::int32_t count) {
    if (m_mainMenuMediator)
        m_mainMenuMediator->_setGoldFieshesOnWorld(worldId, count, m_playerProfile->_getWorldGoldFishiesTotal(worldId));
}

void MainAbstract::o_changeLevelCompled(const std::string& worldId, std::int32_t count) {
    if (m_mainMenuMediator)
        m_mainMenuMediator->_setLevelsOnWorld(worldId, count, m_playerProfile->_getWorldLevelsTotal(worldId));
}

// ---------------------------------------------------------------- main loop

void MainAbstract::o_update() {
    // One frame of the game. Stage, menus, core, sound and sprite pool move first and the renderer
    // follows, so the picture shows the state of this frame and not of the one before. Menus and
    // core are optional, so either may be absent.
    if (m_gStage) m_gStage->_update();
    if (m_mainMenuMediator) m_mainMenuMediator->_update();
    if (m_gameCoreMediator) m_gameCoreMediator->_update();
    m_soundModel->_update();
    gui::StaticManager::_update();
    const std::int64_t now = m_runtime.getTimer();
    // Holds the timer's reading at this frame, not the time since the last one.
    m_deltaTime = static_cast<std::int32_t>(now);
    m_renderer.update();
    m_renderer.render();
    o_updateLoopCounters();
}

// Looks after three things once per frame: the play-time count, the automatic save and the banner.
// The first goes by the clock; the other two count frames, so they stand still while the loop is
// disconnected by a pause.
void MainAbstract::o_updateLoopCounters() {
    if (!m_playerProfile) return;
    const double t = static_cast<double>(m_runtime.getTimer());
    if (m_nextTimeIncerement < t) {
        // Counts the whole intervals that have passed, so a long gap is not taken for one. With
        // m_lastTime 0 and m_nextTimeIncerement 60000, a time of 60010 gives 1 and a time of
        // 150000 gives 2; the leftover half is dropped, because the next interval starts at t.
        const double n = std::max(1.0, std::floor((t - m_lastTime) / (m_nextTimeIncerement - m_lastTime)));
        m_nextTimeIncerement = t + m_timeIncerementWriter;
        m_lastTime = t;
        m_playerProfile->_setPlayerActionTimes(
            kMinuteCounter, m_playerProfile->_getPlayerActionTimes(kMinuteCounter) + static_cast<std::int32_t>(n));
    }
    // Counted in updates: at 40 frames per second, a value of 2400 would mean one save a minute.
    // The count is set back after the save.
    if (--m_autoSaveTime <= 0) {
        o_autoSave();
        m_autoSaveTime = Constants::_AUTO_SAVE_TIME;
    }
    if (--m_lastTimeRefreshBanner <= 0) {
        m_lastTimeRefreshBanner = BANNER_CHECK_FRAMES;
        // The highest level played decides: below GAME_PROTECTION_ZONE_BANNER no banner is asked
        // for, and the question comes up again after BANNER_CHECK_FRAMES updates.
        if (fonts::RegExpHelper::_getLevelNumber(m_playerProfile->_getPlayerMaxLevelPlayed()) >=
            GAME_PROTECTION_ZONE_BANNER)
            o_showBanner();
    }
}

void MainAbstract::o_addMainUpdate() {
    // A second connection would run o_update twice per frame, so an existing one is kept. This
    // makes the call harmless when the loop is already running.
    if (!m_globalStage || m_mainUpdateSlot.connected()) return;
    m_mainUpdateSlot = m_globalStage->_onEnterFrame().connect([this] { o_update(); });
}

void MainAbstract::o_removeMainUpdate() { m_mainUpdateSlot.disconnect(); }

void MainAbstract::o_deactivate() {
    if (m_updating == 1) {
        // The save comes first and waits for the disk, so the progress is flushed before the game
        // slows to one frame per second and the loop is cut off.
        o_saveProfile();
        m_stage.frameRate(1);
        m_renderQuality = "medium";
        m_garbageCollections += 2;
        m_runtime.reclaimMemory();
        if (auto* sound = soundEngine::SoundModel::_getInstance()) {
            sound->_getSoundEngine()._pause();
            sound->_getMusicEngine()._pauseCurrentPlaylist();
        }
        // Without the slot no game logic, drawing or frame counter runs until o_resumeSecondHalf
        // connects it again.
        o_removeMainUpdate();
        // A pause within the second half of a resume: that half must not run.
        if (m_resumeTimer) m_runtime.clearTimeout(m_resumeTimer);
        m_resumeTimer = 0;
    }
    --m_updating;
}

// The first half of a resume restores quality and frame rate at once; sound and main loop follow
// after RESUME_DELAY_MS. An activate that comes while the count is not zero only changes the
// count.
void MainAbstract::o_activated() {
    if (m_updating == 0) {
        m_renderQuality = "low";
        m_stage.frameRate(Constants::_FRAME_RATE);
        m_resumeTimer = m_runtime.setTimeout(RESUME_DELAY_MS, [this] { o_resumeSecondHalf(); });
    }
    ++m_updating;
}

void MainAbstract::o_resumeSecondHalf() {
    // The timer has fired, so its id is spent and must not be cancelled later by o_deactivate or
    // the destructor.
    m_resumeTimer = 0;
    // A count of zero or less means that the game is paused again, and then sound and loop have to
    // stay off.
    if (m_updating <= 0) return;
    if (auto* sound = soundEngine::SoundModel::_getInstance()) {
        sound->_getSoundEngine()._continue();
        sound->_getMusicEngine()._continueOrPlay();
    }
    o_addMainUpdate();
}

}  // namespace morvi::app
