#pragma once
// The release entry: the device settings made before start-up needs them,
// the back key, quitting and the uncaught-error exit. Both exits save first:
// the quit exits 1000 ms later with 0, an uncaught error 1500 ms later with 1.

#include <cstdint>

#include "controller/MainMobilePreview.h"
#include "platform/runtime/StageEvent.h"
#include "platform/signals/Connection.h"

namespace morvi::controller {

class MainMobileRelease : public MainMobilePreview {
public:
    static constexpr double QUIT_DELAY_MS = 1000;
    static constexpr double UNCAUGHT_ERROR_DELAY_MS = 1500;

    explicit MainMobileRelease(const Host& host);
    ~MainMobileRelease() override;

    // The quit dialog's confirmation.
    void o_closeAplication() override;
    // The run ends now (the window closed, or a desktop run's frames ran
    // out): the stores are written.
    void _quitNow() { o_saveProfile(); }

protected:
    void o_onUncaughtError(const std::string& error) override;
    void o_onKeyDown(const platform::StageEvent& event);

private:
    static const Host& o_settings(const Host& host);

    platform::TimerId m_exitTimer = 0;
    bool m_exitScheduled = false;
    // Last: they end before what their listeners use.
    platform::Connection m_keySlot, m_exitingSlot;
};

}  // namespace morvi::controller
