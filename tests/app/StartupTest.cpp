// Start-up from launch to the main menu on the headless runtime: the order
// and frame pacing of the queued steps, the language and the first-run
// profile, both loads in either order, and the failures that stop start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "AppProbe.h"
#include "app/StartupLoadingGSprite.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "localisation/Localization.h"
#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "support/FakeHttpTransport.h"
#include "support/ToolRun.h"

namespace morvi::app::test {
namespace {

using localisation::Localization;
using testsupport::TemporaryFolder;

std::string storedStarts(const std::filesystem::path& folder) {
    platform::LocalStore global("global_v1.0", folder);
    const playerProfile::DictonaryDatabase section(global.field("storage"));
    return section._getAtributteValue("globalApplicationStarts", "globalApplicationStarts").asText();
}

class StartupTest : public ::testing::Test {
protected:
    BuiltAssets assets;
    TemporaryFolder stores{"morvi-app-stores"};
};

TEST_F(StartupTest, QueuedStepsRunInOrderPacedByTheirFrameDelays) {
    AppRun run;
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    EXPECT_FALSE(app._getStartupError());

    // The stores report ready after 50 ms; the GPU step comes 20 ms later.
    const auto start = std::find_if(app.log.begin(), app.log.end(), [](auto& e) { return e.what == "startLoadings"; });
    ASSERT_NE(start, app.log.end());
    EXPECT_EQ(start->ms, 75);  // the first frame at or after 50 + 20 ms, at 25 ms a frame

    // A step with delay d runs d + 2 frames after the one before it; the GUI
    // step starts the queue within its frame. Tick 4 on the device build.
    const std::int64_t gui = app.frameOf("gui");
    ASSERT_GE(gui, 0);
    const std::int64_t menu = app.frameOf("menu");
    EXPECT_EQ(menu - gui, 3 + 3 + 6 - 1);  // steps 1 (1), 2 (1), 3 (4), taken on the activation frame
    // No menu to wait for: step 4 is taken on the next frame.
    const std::int64_t finalInit = app.frameOf("finalInit");
    EXPECT_EQ(finalInit - menu, 3 + 6);
    EXPECT_EQ(app.frameOf("controllerWiring") - finalInit, 6);
    const std::int64_t completed = app.frameOf("completedLoadings");
    EXPECT_EQ(completed - app.frameOf("controllerWiring"), 7 + 2);  // step 7 (5), then step 8 (0)
    EXPECT_EQ(app.frameOf("aplicationInicialized") - completed, 2 + 2);
    EXPECT_EQ(app.count("gui"), 1);
    EXPECT_EQ(app.count("aplicationInicialized"), 1);

    // Step 9 switched the main update on; step 10 put the menu up.
    EXPECT_EQ(app.m_updating, 1);
    EXPECT_TRUE(app._isMainMenuShown());
    const int before = app.mainUpdates;
    run.runtime.step(3);
    EXPECT_EQ(app.mainUpdates, before + 3);
}

TEST_F(StartupTest, QueueWaitsForTheMainMenuAndGoesOnTheThirdQueueFrameAfterItsSignal) {
    AppRun run;
    AppProbe& app = run.make(stores.path());
    app.menuToHand = std::make_unique<FakeMainMenu>();
    ASSERT_TRUE(run.stepUntil([&] { return app.menu != nullptr; }));
    EXPECT_DOUBLE_EQ(StartupLoadingGSprite::_getTarget(), 0.8);
    EXPECT_EQ(*StartupLoadingGSprite::_getTipField()->_getText(), Localization::_getLocalization("#LOADING_TIP_3"));

    run.runtime.step(200);
    EXPECT_EQ(app.count("finalInit"), 0);
    EXPECT_TRUE(app.menu->calls.empty());

    app.menu->SIGNAL_INICIALIZED().dispatch();
    run.runtime.step(2);
    EXPECT_TRUE(app.menu->calls.empty());
    run.runtime.step();
    // Step 4 fills the menu from the profile: the worlds of the global section.
    EXPECT_NE(std::find(app.menu->calls.begin(), app.menu->calls.end(), "world classic/world_0 READY_TO_PLAY"),
              app.menu->calls.end());
    ASSERT_TRUE(run.startUp());
    EXPECT_GT(app.menu->updates, 0);
}

// Sounds in at once (before the level database) or 3 s late (after it).
class BothLoadsTest : public StartupTest, public ::testing::WithParamInterface<double> {};

TEST_P(BothLoadsTest, TheGuiStepRunsOnceAfterTheSecondOfBothLoads) {
    const double soundDelay = GetParam();
    AppRun run;
    AppProbe& app = run.make(stores.path());
    app.soundDelayMs = soundDelay;
    ASSERT_TRUE(run.startUp());
    EXPECT_EQ(app.count("gui"), 1);
    const auto sounds = std::find_if(app.log.begin(), app.log.end(), [](auto& e) { return e.what == "soundsIn"; });
    ASSERT_NE(sounds, app.log.end());
    if (soundDelay > 0) EXPECT_EQ(app.frameOf("gui"), static_cast<std::int64_t>(sounds->frame));
    else EXPECT_LT(static_cast<std::int64_t>(sounds->frame), app.frameOf("gui"));
}

INSTANTIATE_TEST_SUITE_P(SoundsFirstOrLast, BothLoadsTest, ::testing::Values(0.0, 3000.0));

TEST_F(StartupTest, FirstRunChoosesTheDeviceLanguageAndFlushesTheDefaultProfile) {
    platform::HeadlessRuntime::Options options;
    options.device.languages = {"sk-SK", "en"};
    AppRun run(options);
    AppProbe& app = run.make(stores.path());
    std::optional<std::string> storedBeforeGpu;
    app.atStartLoadings = [&](AppProbe& a) { storedBeforeGpu = a.m_localStorage->_getLanguage(); };
    ASSERT_TRUE(run.stepUntil([&] { return app.m_mainDatabase != nullptr; }));
    EXPECT_EQ(storedBeforeGpu, Localization::_LNG_SLOVAK);
    EXPECT_EQ(app.m_currentLngId, Localization::_LNG_SLOVAK);
    EXPECT_FALSE(std::filesystem::exists(stores.path() / "global_v1.0.json"));
    // Step 2 builds the default profile and hands all eight stores to the store writer at once.
    ASSERT_TRUE(run.stepUntil([&] { return app.m_playerProfile != nullptr; }));
    app.m_localStorage->_finishWrites();
    for (auto name : playerProfile::LocalStorage::STORE_NAMES)
        EXPECT_TRUE(std::filesystem::exists(stores.path() / (std::string(name) + "1.0.json"))) << name;
    // The start is counted after that flush; it reaches the device at the next save.
    EXPECT_EQ(storedStarts(stores.path()), "0");
    EXPECT_TRUE(platform::LocalStore("global_v1.0", stores.path()).value("firstRun").truthy());
    EXPECT_EQ(app.m_playerProfile->_getGlobalAplicationStarts(), 1);
    EXPECT_EQ(app.m_playerProfile->_getSkinActivated(), "CLASSIC");
    ASSERT_TRUE(run.startUp());
    EXPECT_EQ(app.m_currentSkin, "CLASSIC");
}

// The stores of a first run of the game binary, then a run here with the
// language store emptied and the skin "NONE".
TEST_F(StartupTest, ALaterRunLoadsTheProfileAndDetectsAMissingLanguageAgain) {
    const auto first = testsupport::runTool(MORVI_BINARY, {"--headless", "--frames", "200", "--data-dir",
                                                           stores.path().string()}, stores.path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    {
        platform::LocalStore language("language_v1.0", stores.path());
        language.remove("language");
        ASSERT_TRUE(language.flush());
        platform::LocalStore global("global_v1.0", stores.path());
        playerProfile::DictonaryDatabase section(global.field("storage"));
        section._addAttribute("skinActivated", "skinActivated", "NONE");
        ASSERT_TRUE(global.flush());
    }
    platform::HeadlessRuntime::Options options;
    options.device.languages = {"cs"};
    AppRun run(options);
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    EXPECT_EQ(app.m_currentLngId, Localization::_LNG_CZECH);
    EXPECT_EQ(app.m_localStorage->_getLanguage(), Localization::_LNG_CZECH);
    EXPECT_EQ(app.m_playerProfile->_getGlobalAplicationStarts(), 2);
    // Step 7 applied "CLASSIC" in place of the stored "NONE", which stays.
    EXPECT_EQ(app.m_currentSkin, "CLASSIC");
    EXPECT_EQ(app.m_playerProfile->_getSkinActivated(), "NONE");
}

TEST_F(StartupTest, TheConnectionIsCheckedOnceAtStepEightAndEveryReportReachesTheMenu) {
    testsupport::FakeHttpTransport http;
    AppRun run;
    AppProbe& app = run.make(stores.path(), &http);
    app.menuToHand = std::make_unique<FakeMainMenu>();
    ASSERT_TRUE(run.stepUntil([&] { return app.menu != nullptr; }));
    app.menu->SIGNAL_INICIALIZED().dispatch();
    ASSERT_TRUE(run.stepUntil([&] { return app.count("completedLoadings") == 1; }));
    EXPECT_EQ(http.calls.size(), 1u);
    ASSERT_TRUE(run.startUp());
    ASSERT_TRUE(http.finishLast(testsupport::FakeHttpTransport::ok("<html></html>")));
    run.runtime.step(5);
    auto& calls = app.menu->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "online"), calls.end());
}

// The effects come from the compiled-in set: a tree without the effect files
// still yields every effect, and the soundtracks are read from their files.
TEST_F(StartupTest, TheSoundDatabaseHoldsTheCompiledInEffectsAndTheSoundtracks) {
    const std::filesystem::path built(MORVI_BUILD_ROOT);
    TemporaryFolder root("morvi-app-root");
    std::filesystem::create_directories(root.path() / "asset/output/sound");
    for (const char* part : {"asset/fonts", "asset/output/atlases", "asset/output/categoryMain.bin",
                             "asset/output/sound/sounds.xml", "asset/output/sound/soundtrack.xml",
                             "asset/output/sound/soundtrack"}) {
        if (std::filesystem::is_directory(built / part))
            std::filesystem::create_directory_symlink(built / part, root.path() / part);
        else std::filesystem::create_symlink(built / part, root.path() / part);
    }
    std::vector<std::string> expected;
    for (const char* list : {"asset/output/sound/sounds.xml", "asset/output/sound/soundtrack.xml"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((built / list).c_str())) << list;
        for (const auto& sound : document.document_element().children("sound"))
            expected.push_back(sound.attribute("soundID").as_string());
    }
    ASSERT_EQ(expected.size(), 69u);

    BuiltAssets withoutEffectFiles(root.path());
    AppRun run;
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    const auto& database = app.m_soundModel->_getDatabase();
    ASSERT_TRUE(database);
    EXPECT_EQ(database->size(), expected.size());
    for (const std::string& name : expected) {
        const auto it = database->find(name);
        ASSERT_NE(it, database->end()) << name;
        EXPECT_EQ(it->second->_soundID, name);
        EXPECT_TRUE(it->second->_sound) << name;
    }
}

// The skin step hands the stored skin's sound table to the sound model, so
// plays by id find their names (a fresh profile plays the classic set).
TEST_F(StartupTest, TheSkinStepGivesTheSoundModelTheSkinsSoundTable) {
    AppRun run;
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    const soundEngine::SoundFactory* table = app.m_soundModel->_getFactory();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_getSoundID(soundEngine::SoundFactory::FISH_EXPLOSION).rfind("fishExplosion", 0), 0u);
    EXPECT_NE(table->_getSoundID(soundEngine::SoundFactory::FISH_EXPLOSION).find("_classic"), std::string::npos);
}

// A small screen loads the half-size atlases, drawn at scale factor 2.
struct ScreenCase {
    std::int32_t width;
    std::int32_t height;
    double scaleFactor;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class AtlasQualityTest : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AtlasQualityTest, TheScreenChoosesTheAtlasContext) {
    platform::HeadlessRuntime::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    AppRun run(options);
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    EXPECT_EQ(foundation::Constants::_TEXTURE_QUALITY_LOW, GetParam().scaleFactor == 2);
    EXPECT_DOUBLE_EQ(config::GraphicsDatabase::_getTextureByString("tarskBlastTitle")->scaleFactor(),
                     GetParam().scaleFactor);
    EXPECT_TRUE(app._isMainMenuShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, AtlasQualityTest,
                         ::testing::Values(ScreenCase{1140, 720, 1}, ScreenCase{480, 320, 2}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(StartupTest, DailyRewardNotificationsAreScheduledTenSecondsAfterTheAtlases) {
    AppRun run;
    AppProbe& app = run.make(stores.path());
    ASSERT_TRUE(run.startUp());
    const auto atlases = std::find_if(app.log.begin(), app.log.end(), [](auto& e) { return e.what == "loadSounds"; });
    ASSERT_NE(atlases, app.log.end());
    run.runtime.step(400);
    ASSERT_EQ(app.notifications.size(), 3u);
    const double seconds[] = {4 * 86400.0, 604800.0, 1209600.0};
    const char* titles[] = {"+ 120 coins", "+ 180 coins", "+ 360 coins"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& n = app.notifications[i];
        EXPECT_EQ(n.id, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(n.type, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(n.title, titles[i]);
        EXPECT_EQ(n.message, "Daily reward ready");
        EXPECT_DOUBLE_EQ(n.seconds, seconds[i]);
        EXPECT_GE(n.at - atlases->ms, 10000);
        EXPECT_LT(n.at - atlases->ms, 10025);
    }
    // On the device's notifications under the id + 6000, one-shot.
    const std::string kept = testsupport::readText(stores.path() / "localNotifications_v1.0.json");
    for (const char* id : {"6001", "6002", "6003"}) EXPECT_NE(kept.find(id), std::string::npos) << kept;
}

// On iOS an unregistered device is asked for notification permission 3 s
// after start-up on starts 1, 6, 11, ...; starts before this run: -1 is a
// first run, else the count the stores hold from a run of the game binary.
struct IosCase {
    const char* name;
    const char* os;
    bool registered;
    int storedStarts;
    bool asked;
};

void PrintTo(const IosCase& c, std::ostream* os) { *os << c.name; }

class IosRegistrationTest : public StartupTest, public ::testing::WithParamInterface<IosCase> {};

TEST_P(IosRegistrationTest, RegistrationIsAskedForOnEveryFifthStart) {
    const IosCase& c = GetParam();
    if (c.storedStarts >= 0) {
        const auto first = testsupport::runTool(MORVI_BINARY, {"--headless", "--frames", "200", "--data-dir",
                                                               stores.path().string()}, stores.path());
        ASSERT_EQ(first.exitCode, 0) << first.err;
        platform::LocalStore global("global_v1.0", stores.path());
        playerProfile::DictonaryDatabase section(global.field("storage"));
        section._addAttribute("globalApplicationStarts", "globalApplicationStarts", std::to_string(c.storedStarts));
        ASSERT_TRUE(global.flush());
    }
    platform::HeadlessRuntime::Options options;
    options.device.os = c.os;
    AppRun run(options);
    AppProbe& app = run.make(stores.path());
    app.registeredOnIOS = c.registered;
    ASSERT_TRUE(run.startUp());
    const auto step10 =
        std::find_if(app.log.begin(), app.log.end(), [](auto& e) { return e.what == "aplicationInicialized"; });
    ASSERT_NE(step10, app.log.end());
    run.runtime.step(110);
    EXPECT_TRUE(app.iosRegistrations.empty());
    run.runtime.step(200);
    if (!c.asked) {
        EXPECT_TRUE(app.iosRegistrations.empty());
        return;
    }
    ASSERT_EQ(app.iosRegistrations.size(), 1u);
    EXPECT_GE(app.iosRegistrations[0] - step10->ms, 3000);
    EXPECT_LT(app.iosRegistrations[0] - step10->ms, 3025);
}

INSTANTIATE_TEST_SUITE_P(Starts, IosRegistrationTest,
                         ::testing::Values(IosCase{"FirstRunIos", "iOS 17.2", false, -1, true},
                                           IosCase{"FirstRunAndroid", "Android 14", false, -1, false},
                                           IosCase{"FirstRunRegistered", "iOS 17.2", true, -1, false},
                                           IosCase{"SixthStart", "iOS 17.2", false, 5, true},
                                           IosCase{"SecondStart", "iOS 17.2", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A broken install ends start-up with a text on the stage and a line in the
// debug output, and the queue never runs.
class StartupFailureTest : public StartupTest {
protected:
    void expectErrorScreen(AppRun& run, AppProbe& app, const std::string& what) {
        testing::internal::CaptureStderr();
        run.runtime.step(300);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(app._getStartupError());
        EXPECT_NE(app._getStartupError()->find(what), std::string::npos) << *app._getStartupError();
        EXPECT_NE(err.find("start-up stopped"), std::string::npos) << err;
        EXPECT_EQ(app.count("gui"), 0);
        EXPECT_FALSE(app.m_initialized);
        // The loading screen is gone; the error text is what stands on the stage.
        bool textShown = false;
        for (std::size_t i = 0; i < run.renderer.root().numChildren(); ++i) {
            auto* field = dynamic_cast<fonts::MTextField*>(run.renderer.root().getChildAt(i));
            if (field && field->_getText() && *field->_getText() == *app._getStartupError()) textShown = true;
        }
        EXPECT_TRUE(textShown);
        EXPECT_EQ(StartupLoadingGSprite::_getTipField(), nullptr) << "taken off and let go with the loading screen";
    }
};

TEST_F(StartupFailureTest, MissingAtlases) {
    TemporaryFolder root("morvi-app-root");
    std::filesystem::create_directories(root.path() / "asset");
    std::filesystem::create_directory_symlink(std::filesystem::path(MORVI_BUILD_ROOT) / "asset/fonts",
                                              root.path() / "asset/fonts");
    BuiltAssets broken(root.path());
    AppRun run;
    AppProbe& app = run.make(stores.path());
    expectErrorScreen(run, app, "texture atlases");
}

TEST_F(StartupFailureTest, DamagedLevelDatabase) {
    TemporaryFolder root("morvi-app-root");
    std::filesystem::create_directories(root.path() / "asset/output");
    for (const char* part : {"asset/fonts", "asset/output/atlases", "asset/output/sound"})
        std::filesystem::create_directory_symlink(std::filesystem::path(MORVI_BUILD_ROOT) / part, root.path() / part);
    std::ofstream(root.path() / "asset/output/categoryMain.bin") << "not a level database";
    BuiltAssets broken(root.path());
    AppRun run;
    AppProbe& app = run.make(stores.path());
    expectErrorScreen(run, app, "level database");
}

// A sprite or a whole atlas the game draws by name that the install lacks
// stops start-up on the same screen, naming what is missing and the context
// file, instead of ending the game when the sprite is first drawn.
TEST_F(StartupFailureTest, ASpriteOrAnAtlasLineMissing) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(MORVI_BUILD_ROOT) / "asset/output/atlases/kontext";
    // Every line of a copied file but those holding the text.
    const auto copyWithout = [](const fs::path& from, const fs::path& to, const std::string& text) {
        std::ifstream in(from);
        std::ofstream out(to);
        for (std::string line; std::getline(in, line);)
            if (line.find(text) == std::string::npos) out << line << '\n';
    };
    const struct {
        const char* what;
        const char* atlasLine;   // dropped from both context files
        const char* spriteLine;  // dropped from both GuiLinear files
        const char* named;
    } cases[] = {
        {"the GuiLinear line of the context", "\"GuiLinear\"", nullptr, "achAura"},
        {"one sprite of GuiLinear", nullptr, "n=\"achAura\"", "achAura"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder root("morvi-app-root");
        const fs::path kontext = root.path() / "asset/output/atlases/kontext";
        fs::create_directories(kontext);
        for (const char* part : {"asset/fonts", "asset/output/sound", "asset/output/categoryMain.bin"}) {
            const auto from = fs::path(MORVI_BUILD_ROOT) / part;
            if (fs::is_directory(from)) fs::create_directory_symlink(from, root.path() / part);
            else fs::create_symlink(from, root.path() / part);
        }
        for (const auto& entry : fs::directory_iterator(built)) {
            const fs::path name = entry.path().filename();
            if (entry.path().extension() == ".xml") {
                copyWithout(entry.path(), kontext / name, c.atlasLine ? c.atlasLine : "\x01");
            } else if (name == "GuiLinear" && c.spriteLine) {
                fs::create_directories(kontext / name);
                for (const auto& file : fs::directory_iterator(entry.path())) {
                    if (file.path().extension() == ".xml")
                        copyWithout(file.path(), kontext / name / file.path().filename(), c.spriteLine);
                    else
                        fs::create_symlink(file.path(), kontext / name / file.path().filename());
                }
            } else if (entry.is_directory()) {
                fs::create_directory_symlink(entry.path(), kontext / name);
            }
        }
        BuiltAssets broken(root.path());
        AppRun run;
        AppProbe& app = run.make(stores.path());
        expectErrorScreen(run, app, "the atlases of asset/output/atlases/kontext/kontext");
        EXPECT_NE(app._getStartupError()->find(c.named), std::string::npos) << *app._getStartupError();
    }
}

TEST_F(StartupFailureTest, MissingSoundLists) {
    TemporaryFolder root("morvi-app-root");
    std::filesystem::create_directories(root.path() / "asset/output");
    for (const char* part : {"asset/fonts", "asset/output/atlases", "asset/output/categoryMain.bin"}) {
        const auto from = std::filesystem::path(MORVI_BUILD_ROOT) / part;
        if (std::filesystem::is_directory(from)) std::filesystem::create_directory_symlink(from, root.path() / part);
        else std::filesystem::create_symlink(from, root.path() / part);
    }
    BuiltAssets broken(root.path());
    AppRun run;
    AppProbe& app = run.make(stores.path());
    expectErrorScreen(run, app, "sound lists");
}

TEST_F(StartupFailureTest, DamagedSoundLists) {
    TemporaryFolder root("morvi-app-root");
    std::filesystem::create_directories(root.path() / "asset/output/sound");
    for (const char* part : {"asset/fonts", "asset/output/atlases", "asset/output/categoryMain.bin",
                             "asset/output/sound/soundtrack.xml", "asset/output/sound/soundtrack"}) {
        const auto from = std::filesystem::path(MORVI_BUILD_ROOT) / part;
        if (std::filesystem::is_directory(from)) std::filesystem::create_directory_symlink(from, root.path() / part);
        else std::filesystem::create_symlink(from, root.path() / part);
    }
    std::ofstream(root.path() / "asset/output/sound/sounds.xml") << "<data><sound soundID=\"cut";
    BuiltAssets broken(root.path());
    AppRun run;
    AppProbe& app = run.make(stores.path());
    expectErrorScreen(run, app, "sounds.xml: not well-formed XML");
}

}  // namespace
}  // namespace morvi::app::test
