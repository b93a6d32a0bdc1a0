#include "controller/MainMobileRelease.h"

#include "foundation/Constants.h"

namespace morvi::controller {

namespace {
using foundation::Constants;
}  // namespace

const app::MainAbstract::Host& MainMobileRelease::o_settings(const Host& host) {
    Constants::_TRACKING_ANALYTICS = true;
    host.runtime.keepAwake(true);
    Constants::_LOAD_EXPORTED_LEVELS = true;
    // The device build runs full screen; the desktop keeps its window, where
    // the window's own controls are the way out until the quit dialog exists.
    Constants::_TIMEOU_TICK_IN_FUNCTION_CALL = 4;
    Constants::_SLEEP_FROM_DEACTIVATE_EVENT = true;
    return host;
}

MainMobileRelease::MainMobileRelease(const Host& host) : MainMobilePreview(o_settings(host)) {
    m_keySlot = m_runtime.stage()
                    .events(platform::StageEvent::KEY_DOWN)
                    .connect([this](const platform::StageEvent& event) { o_onKeyDown(event); });
    // Closing the window is quitting: the stores are written before the runtime ends.
    m_exitingSlot = m_runtime.exiting.connect([this] { _quitNow(); });
    Constants::_PARALER_LOAD_ATLAS = 2;
    Constants::_PARALER_LOAD_ATLAS_TIMEOUT = 60;
}

MainMobileRelease::~MainMobileRelease() {
    if (m_exitTimer) m_runtime.clearTimeout(m_exitTimer);
}

void MainMobileRelease::o_onKeyDown(const platform::StageEvent& event) {
    if (event.keyCode != platform::StageEvent::BACK_KEY) return;
    // A focused object (a text input) keeps the key.
    if (m_runtime.stage().focus()) return;
    o_backKey();
}

void MainMobileRelease::o_closeAplication() {
    o_saveProfile();
    if (m_exitScheduled) return;
    m_exitScheduled = true;
    m_exitTimer = m_runtime.setTimeout(QUIT_DELAY_MS, [this] { m_runtime.exit(0); });
}

void MainMobileRelease::o_onUncaughtError(const std::string& error) {
    o_saveProfile();
    MainMobilePreview::o_onUncaughtError(error);
    if (m_exitScheduled) return;
    m_exitScheduled = true;
    m_exitTimer = m_runtime.setTimeout(UNCAUGHT_ERROR_DELAY_MS, [this] { m_runtime.exit(1); });
}

}  // namespace morvi::controller
