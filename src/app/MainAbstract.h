#pragma once
// The application base: takes the game from launch to the main menu through
// the fixed start-up sequence (stores, language, GPU stage, atlases, sounds
// and levels, GUI, then ten frame-paced queued steps), then runs the main
// update, keeps the stores in step with the profile, saves, and pauses and
// resumes with the runtime. The controller and the release entry fill the
// o_ hooks. Everything runs on the runtime's one thread.
//
// Start-up stops with a visible error screen and a line in the debug output
// when the atlases, the sound lists or the level database fail to load, so a
// broken install never sits on an endless loading screen.

#include "platform/runtime/CommandLine.h"
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/EmbededTextures.h"
#include "interfaces/IMainMenuMediator.h"
#include "app/StartupLoadingDisplaylist.h"
#include "app/StartupLoadingGSprite.h"
#include "config/IGraphicsDatabase.h"
#include "engine/GameCoreMediator.h"
#include "engine/core/factory/PrototypesFactory.h"
#include "fonts/MTextField.h"
#include "foundation/GlobalStage.h"
#include "graphics/logo/StartLogo.h"
#include "graphics/skins/SkinManager.h"
#include "gstage/GStageII.h"
#include "gstage/GStageStart.h"
#include "gstage/TextureCreator.h"
#include "gui/ButtonAreaInvisibleScale4Advanced.h"
#include "gui/GUIManager.h"
#include "gui/TutorialViewPortManager.h"
#include "loaders/LevelLoader.h"
#include "loaders/MainDataBase.h"
#include "loaders/sound/SoundLoaderCombinate.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/Value.h"
#include "platform/net/HttpTransport.h"
#include "platform/render/Node.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "platform/text/TtfTextEngine.h"
#include "playerProfile/PlayerProfile.h"
#include "playerProfile/PlayerSession.h"
#include "playerProfile/storage/LocalStorage.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"
#include "soundEngine/core/SoundDatabase.h"
#include "utils/connection/ConectionStatusRegister.h"

namespace morvi::app {

using interfaces::IMainMenuMediator;

class MainAbstract {
public:
    static inline const std::string MAIN_LEVELS_URL = "asset/sources/levels/categoryMain.xml";
    static inline const std::string MAIN_LEVELS_EXPORTED_URL = "asset/output/categoryMain.bin";
    static inline const std::string MAIN_SOUNDS_URL = "asset/output/sound/sounds.xml";
    static inline const std::string MAIN_SOUNDTRACK_URL = "asset/output/sound/soundtrack.xml";

    // The level number from which the main update asks for the banner.
    static constexpr std::int32_t GAME_PROTECTION_ZONE_BANNER = 5;
    static constexpr std::int32_t BANNER_CHECK_FRAMES = 600;
    static constexpr double RESUME_DELAY_MS = 500;

    // What the base runs on; everything here outlives the application.
    struct Host {
        platform::Runtime& runtime;
        platform::Renderer& renderer;
        platform::TtfTextEngine& textEngine;
        const platform::PictureDecoder& pictureDecoder;
        std::filesystem::path storeFolder;  // empty: the default stores folder
        // Sound playback; none: no sounds are loaded and the game is silent.
        platform::AudioDevice* audio = nullptr;
        // HTTP; none: the game stays offline.
        platform::HttpTransport* http = nullptr;
        // The desktop's command line (developer views, scripts); none on a device.
        const platform::CommandLine* options = nullptr;
    };

    // Construction puts up the first loading picture and opens the stores;
    // the rest of start-up runs on the runtime's timers and frames.
    explicit MainAbstract(const Host& host);
    virtual ~MainAbstract();
    MainAbstract(const MainAbstract&) = delete;
    MainAbstract& operator=(const MainAbstract&) = delete;

    // The GUI root node; null before the GUI step.
    platform::Node* _getGuiNode() const { return m_guiNode.get(); }
    // Start-up ended on a failed load; the reason as shown.
    const std::optional<std::string>& _getStartupError() const { return m_startupError; }
    // What the base has made, for the controllers; from the final-init step
    // on (before it, the profile, the level database or the game core are
    // missing: an IllegalOperationError).
    AppServices _services();

protected:
    // --- Hooks (Parts of the controller fill them) ---
    virtual void o_startLoadings();
    virtual void o_create_GameCoreMediator();
    virtual void o_finalInit() {}
    virtual void o_created_completed_MainDatabase_Profile_MainMenuMediator();
    virtual void o_completedLoadings();
    virtual void o_aplicationInicialized();
    virtual void o_showMainMenu();
    virtual void o_hideMainMenu();
    virtual void o_update();
    virtual void o_changeGlobalPayment(bool /*adFree*/) {}
    virtual void o_onUncaughtError(const std::string& /*error*/) {}
    // Runs first in every save: what the game owes the player but still shows
    // on its way (coins in flight) goes into the profile before it is written.
    virtual void o_beforeSave() {}

    // The game-core mediator, made in the GUI step.
    virtual std::unique_ptr<engine::GameCoreMediator> o_newGameCoreMediator();

    // The main-menu mediator over the level database's categories; none lets
    // the queue go on at once.
    virtual std::unique_ptr<IMainMenuMediator> o_newMainMenuMediator();

    // --- Plug points for the device services: the controller fills them ---
    // Starts loading the sounds and calls o_soundLoaded when they are in, or
    // o_startupFailed when a sound list cannot be read. Without sound playback
    // (or with sounds off) the sound database is empty and comes on a later frame.
    virtual void o_loadSounds();
    // The advert service's banner request (AdsManager._showBanner).
    virtual void o_showBanner() {}
    // The local-notification service's _createNotification, one-shot.
    virtual void o_createNotification(std::int32_t /*id*/, const std::string& /*title*/,
                                      const std::string& /*message*/, double /*seconds*/, std::int32_t /*type*/) {}
    // The local-notification service's _isRegistredOnIOS and _registerOnIOS;
    // without the service the device counts as not registered.
    virtual bool o_isRegistredOnIOS() const { return false; }
    virtual void o_registerOnIOS() {}

    // --- Services the subclasses call ---
    void o_saveProfile();
    // The minute save: the same save, written off the game's thread.
    void o_autoSave();
    void o_changeProgress();
    void o_deactivate();
    void o_activated();
    // Ends start-up on a failed load: a text on the stage, a line on stderr.
    void o_startupFailed(const std::string& what);

    // --- Start-up steps ---
    void o_storageInicialized();
    void o_initPlexoGStageGFonts();
    void o_plexoGstageGfontsInicialized();
    void o_loadedTextures(const std::shared_ptr<config::IGraphicsDatabase>& database);
    void o_soundLoaded(std::shared_ptr<soundEngine::SoundDatabase> database = nullptr);
    void o_loadedDefinitions(const loaders::CategoryList& definitions);
    void o_tryInicialize();
    void o_initApp1();
    void o_initApp2();
    void o_create_MainDatabase_Profile_MainMenuMediator();
    void o_createMainBaseDatabase();
    void o_createProfile();
    void o_createMainMenuMediator();
    void o_setStatusOnFromProfile();
    void o_changeSkin(const std::string& skinId);
    void o_initUpdating();
    void o_logoAnimationFinished();
    void o_scheduleDailyRewards();

    // --- Profile change handlers ---
    void o_subscribeProfile();
    void o_actionIncrementChange();
    void o_lastLevelPlayed(const std::string& levelId);
    void o_changeLevelStatus(const std::string& levelId, const std::string& state);
    void o_changeLevelAchievements(const std::string& levelId);
    void o_changeWorldStatus(const std::string& worldId, const std::string& state);
    void o_changeWorldStars(const std::string& worldId, std::int32_t stars);
    void o_changeGoldFishies(const std::string& worldId, std::int32_t count);
    void o_changeLevelCompled(const std::string& worldId, std::int32_t count);

    void o_updateLoopCounters();
    void o_resumeSecondHalf();

    // Members are declared after what they use, so that they end in the
    // right order by themselves; private ones are the base's alone.

    // --- The platform: it outlives the application ---
    platform::Runtime& m_runtime;
    std::filesystem::path m_storeFolder;  // empty: the default stores folder
    const platform::CommandLine* m_options = nullptr;
    platform::Renderer& m_renderer;

private:
    platform::TtfTextEngine& m_textEngine;
    const platform::PictureDecoder& m_pictureDecoder;
    platform::AudioDevice* m_audio;
    platform::Stage& m_stage;

    // The class-wide state the base sets up (the pictures' random source, the
    // atlases, the compiled-in pictures, analytics, the GUI's root sprite).
    // Declared before the objects, so it is reset after the last of them,
    // which may use it to the end.
    struct SharedState {
        explicit SharedState(platform::Runtime& runtime) : runtime(runtime) {}
        ~SharedState();
        SharedState(const SharedState&) = delete;
        SharedState& operator=(const SharedState&) = delete;
        platform::Runtime& runtime;
        // Back to the sprite pool it came from.
        gui::GSpriteGUI* guiRootSprite = nullptr;
    } m_shared;

    // --- Objects held by the base ---
    std::unique_ptr<platform::AssetLoader> m_files;

protected:
    std::unique_ptr<playerProfile::LocalStorage> m_localStorage;

private:
    std::unique_ptr<playerProfile::PlayerSession> m_playerSession;

protected:
    std::unique_ptr<soundEngine::SoundModel> m_soundModel;

private:
    // The six skins, built once, before the game-core mediator.
    std::unique_ptr<graphics::SkinManager> m_skinManager;

protected:
    utils::ConectionStatusRegister m_conectionStatusRegister;
    std::unique_ptr<foundation::GlobalStage> m_globalStage;

private:
    std::unique_ptr<gstage::GStageStart> m_gStageStart;

protected:
    gstage::GStageII* m_gStage = nullptr;  // the start's

private:
    std::unique_ptr<gstage::TextureCreator> m_textureLoader;
    std::unique_ptr<loaders::LevelLoader> m_levelLoader;
    std::unique_ptr<loaders::SoundLoaderCombinate> m_soundLoader;
    std::shared_ptr<soundEngine::SoundDatabase> m_soundDatabase;
    std::optional<loaders::CategoryList> m_categoryDefs;
    std::unique_ptr<StartupLoadingDisplaylist> m_loadingOnCPU;
    std::unique_ptr<StartupLoadingGSprite> m_loadingOnGPU;
    std::unique_ptr<platform::Node> m_guiNode;

protected:
    std::unique_ptr<gui::GUIManager> m_guiManager;

private:
    std::unique_ptr<gui::TutorialViewPortManager> m_tutorialViewPort;
    std::unique_ptr<gui::ButtonAreaInvisibleScale4Advanced> m_buttonAreaInvisible;

protected:
    std::unique_ptr<loaders::MainDataBase> m_mainDatabase;
    std::unique_ptr<playerProfile::PlayerProfile> m_playerProfile;

private:
    std::unique_ptr<engine::PrototypesFactory> m_prototypesFactory;

protected:
    std::unique_ptr<engine::GameCoreMediator> m_gameCoreMediator;
    std::unique_ptr<IMainMenuMediator> m_mainMenuMediator;

private:
    std::unique_ptr<graphics::StartLogo> m_StartLogo;

protected:
    std::string m_currentLngId;
    // The skin the factories were last set to; until the skin step the game
    // core holds the rules' own kind table.
    std::string m_currentSkin;

    // --- Main loop ---
    std::int32_t m_updating = 0;
    std::int32_t m_autoSaveTime;
    // What the runtime was last asked for: "low" running, "medium" paused.
    std::string m_renderQuality = "low";
    std::int32_t m_garbageCollections = 0;
    bool m_initialized = false;  // step 10 has run

private:
    void o_addMainUpdate();
    void o_removeMainUpdate();
    void o_loading(const std::string& tipKey, double target, double speed = 5);
    std::shared_ptr<loaders::CategoryDef> o_firstCategory() const;

    std::int32_t m_deltaTime = 0;
    double m_timeIncerementWriter = 60000;
    double m_lastTime = 0;
    std::int32_t m_lastTimeRefreshBanner = 0;
    double m_nextTimeIncerement = 60000;
    platform::TimerId m_resumeTimer = 0;
    bool m_guiStepDone = false;
    std::int32_t m_soundListsUnchecked = 0;  // sound lists not yet found readable
    std::optional<std::string> m_startupError;
    fonts::MTextField* m_errorField = nullptr;
    std::vector<platform::TimerId> m_timers;
    // Last: they end before everything their listeners use.
    platform::Connection m_mainUpdateSlot;
    platform::Connection m_startLogoSlot;
    platform::ConnectionList m_connections;
};

}  // namespace morvi::app
