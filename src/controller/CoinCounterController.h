#pragma once
// The coin counter in the corner (layout id 5): made at start-up step 8 and
// switched on at its end, then on screen for the whole run (the menus, a
// level and the dialogs that pay coins), so that every coin flare of the game
// flies into it. It follows every change of the balance, a gain with its
// animation. Its press asks for nothing: no screen of the game answers it.

#include "app/AppServices.h"
#include "foundation/IGlobalStage.h"
#include "gui/ButtonGold.h"
#include "gui/GUIManager.h"
#include "platform/signals/Connection.h"

namespace morvi::controller {

class CoinCounterController {
public:
    // Both must outlive the controller. The counter starts switched off.
    CoinCounterController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    explicit CoinCounterController(const app::AppServices& services)
        : CoinCounterController(services.gui, services.hub) {}
    ~CoinCounterController();
    CoinCounterController(const CoinCounterController&) = delete;
    CoinCounterController& operator=(const CoinCounterController&) = delete;

    // Switched off, it is neither drawn nor tapped.
    void _activate(bool activated);
    bool _isActive() const;
    gui::ButtonGold& _getButton() { return m_button; }

private:
    gui::GUIManager& m_guiManager;
    foundation::IGlobalStage& m_globalStage;
    gui::ButtonGold m_button;
    platform::Connection m_frameSlot, m_balanceSlot;
};

}  // namespace morvi::controller
