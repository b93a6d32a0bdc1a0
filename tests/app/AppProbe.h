#pragma once
// The release entry on the headless runtime and the null renderer, started
// over the built assets, with its hooks recorded: which ran, on which frame
// and at which clock reading. A stand-in main menu can be handed in.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/IMainMenuMediator.h"
#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "platform/audio/FakeAudio.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "support/ToolRun.h"

namespace morvi::app::test {

// Points the game's files at the build's asset tree while it lives.
class BuiltAssets {
public:
    BuiltAssets() { setenv("MORVI_ASSET_ROOT", MORVI_BUILD_ROOT, 1); }
    explicit BuiltAssets(const std::filesystem::path& root) { setenv("MORVI_ASSET_ROOT", root.c_str(), 1); }
    ~BuiltAssets() { setenv("MORVI_ASSET_ROOT", MORVI_BUILD_ROOT, 1); }
};

class FakeMainMenu : public IMainMenuMediator {
public:
    platform::Signal<>& SIGNAL_INICIALIZED() override { return m_ready; }
    void _update() override { ++updates; }
    void _show() override { calls.push_back("show"); }
    void _hide() override { calls.push_back("hide"); }
    void _setLevelStatus(const std::string& id, const std::string& status, const std::string&) override {
        calls.push_back("level " + id + " " + status);
    }
    void _setStatusOnWorld(const std::string& id, const std::string& status) override {
        calls.push_back("world " + id + " " + status);
    }
    void _setStarsOnWorld(const std::string&, std::int32_t, std::int32_t) override {}
    void _setGoldFieshesOnWorld(const std::string&, std::int32_t, std::int32_t) override {}
    void _setLevelsOnWorld(const std::string&, std::int32_t, std::int32_t) override {}
    void _selectLevelLastInWorld(const std::string&) override {}
    void _selectLevelInWorld(const std::string&, const std::string&, bool) override {}
    void _selectWorld(const std::string&, bool) override {}
    void _selectLevelD(const std::string&, bool) override {}
    void _setPlayerLevelLast(const std::string&) override {}
    void _setConectionStatus(bool online) override { calls.push_back(online ? "online" : "offline"); }

    std::vector<std::string> calls;
    int updates = 0;

private:
    platform::Signal<> m_ready;
};

class AppProbe : public controller::MainMobileRelease {
public:
    struct Event {
        std::string what;
        std::uint64_t frame;
        std::int64_t ms;
    };
    struct Notification {
        std::int32_t id;
        std::string title;
        std::string message;
        double seconds;
        std::int32_t type;
        std::int64_t at;
    };

    explicit AppProbe(const Host& host) : MainMobileRelease(host), m_host(host) {}

    using MainAbstract::m_autoSaveTime;
    using MainAbstract::m_currentLngId;
    using MainAbstract::m_currentSkin;
    using MainAbstract::m_garbageCollections;
    using MainAbstract::m_gStage;
    using MainAbstract::m_initialized;
    using MainAbstract::m_localStorage;
    using MainAbstract::m_mainDatabase;
    using MainAbstract::m_playerProfile;
    using MainAbstract::m_renderQuality;
    using MainAbstract::m_soundModel;
    using MainAbstract::m_updating;
    using MainAbstract::o_activated;
    using MainAbstract::o_deactivate;
    using MainMobilePreview::o_collectFromAdvertisement;
    using MainMobilePreview::o_conectedOnInternet;

    // The first frame and clock reading of an event; -1 when it never came.
    std::int64_t frameOf(const std::string& what) const {
        for (const Event& e : log)
            if (e.what == what) return static_cast<std::int64_t>(e.frame);
        return -1;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const Event& e : log) n += e.what == what;
        return n;
    }

    std::vector<Event> log;
    std::vector<Notification> notifications;
    int mainUpdates = 0;
    int bannerRequests = 0;
    bool throwOnNextUpdate = false;
    // Given, the menu is handed to start-up at step 3 (and kept there).
    std::unique_ptr<FakeMainMenu> menuToHand;
    // Set, the game's own menus are built instead.
    bool realMenu = false;
    FakeMainMenu* menu = nullptr;
    // Given, the sounds come in this many ms after the request (< 0: they
    // fail) in place of the real lists.
    std::optional<double> soundDelayMs;
    std::function<void(AppProbe&)> atStep6;
    std::function<void(AppProbe&)> atStep8;
    std::function<void(AppProbe&)> atStartLoadings;
    // The device's notification registration on iOS, and the clock readings
    // at which registration was asked for.
    bool registeredOnIOS = false;
    std::vector<std::int64_t> iosRegistrations;

protected:
    void o_startLoadings() override {
        o_record("startLoadings");
        if (atStartLoadings) atStartLoadings(*this);
        MainMobileRelease::o_startLoadings();
    }
    void o_create_GameCoreMediator() override {
        o_record("gui");
        MainMobileRelease::o_create_GameCoreMediator();
    }
    std::unique_ptr<IMainMenuMediator> o_newMainMenuMediator() override {
        o_record("menu");
        if (realMenu) return MainMobileRelease::o_newMainMenuMediator();
        menu = menuToHand.get();
        return std::move(menuToHand);
    }
    void o_finalInit() override {
        o_record("finalInit");
        MainMobileRelease::o_finalInit();
    }
    void o_created_completed_MainDatabase_Profile_MainMenuMediator() override {
        o_record("controllerWiring");
        MainMobileRelease::o_created_completed_MainDatabase_Profile_MainMenuMediator();
        if (atStep6) atStep6(*this);
    }
    void o_completedLoadings() override {
        o_record("completedLoadings");
        MainMobileRelease::o_completedLoadings();
        if (atStep8) atStep8(*this);
    }
    void o_aplicationInicialized() override {
        o_record("aplicationInicialized");
        MainMobileRelease::o_aplicationInicialized();
    }
    void o_update() override {
        ++mainUpdates;
        if (throwOnNextUpdate) {
            throwOnNextUpdate = false;
            throw std::runtime_error("a fault in a frame");
        }
        MainMobileRelease::o_update();
    }
    void o_showBanner() override { ++bannerRequests; }
    bool o_isRegistredOnIOS() const override { return registeredOnIOS; }
    void o_registerOnIOS() override { iosRegistrations.push_back(m_host.runtime.getTimer()); }
    void o_createNotification(std::int32_t id, const std::string& title, const std::string& message,
                              double seconds, std::int32_t type) override {
        notifications.push_back({id, title, message, seconds, type, m_host.runtime.getTimer()});
        MainMobileRelease::o_createNotification(id, title, message, seconds, type);
    }
    void o_loadSounds() override {
        o_record("loadSounds");
        if (!soundDelayMs) {
            MainMobileRelease::o_loadSounds();
            return;
        }
        const double delay = *soundDelayMs;
        m_host.runtime.setTimeout(delay < 0 ? 0 : delay, [this, delay] {
            if (delay < 0) o_startupFailed("the sound lists did not load");
            else {
                o_record("soundsIn");
                o_soundLoaded();
            }
        });
    }

private:
    void o_record(const std::string& what) {
        log.push_back({what, m_host.runtime.frameCount(), m_host.runtime.getTimer()});
    }

    Host m_host;
};

// One run of the game over a store folder. One per test: the localisation
// service keeps every field it ever bound, so a second start-up in the same
// process would re-word the fields of the first, gone with its font presets
// (ctest runs each test in a process of its own).
struct AppRun {
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer{runtime.stage()};
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder decoder;
    platform::FakeAudio audio{runtime};
    std::unique_ptr<AppProbe> app;

    explicit AppRun(const platform::HeadlessRuntime::Options& options = {}) : runtime(options) {}
    ~AppRun() {
        app.reset();
        fonts::GFont::m_managerText.reset();
        fonts::GFont::m_managerNumber.reset();
    }

    AppProbe& make(const std::filesystem::path& stores, platform::HttpTransport* http = nullptr) {
        app = std::make_unique<AppProbe>(AppProbe::Host{runtime, renderer, textEngine, decoder, stores, &audio, http});
        return *app;
    }
    // Steps frames until the condition holds; false when maxFrames ran out first.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            runtime.step();
        }
        return condition();
    }
    bool startUp() {
        return stepUntil([this] { return app->m_initialized; });
    }
};

}  // namespace morvi::app::test
