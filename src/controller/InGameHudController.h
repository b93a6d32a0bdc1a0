#pragma once
// The controller's answers to the in-game HUD: the info boxes about the taps
// and the gold fish with the HUD's full-screen catcher, and the short
// message when the coins do not cover a super weapon.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameCoreMediator.h"
#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "platform/signals/ConnectionList.h"
#include "popUp/InfoBoxGoldFish.h"
#include "popUp/InfoBoxLifes.h"
#include "popUp/PopUpMessageOnScreen.h"

namespace morvi::ingame {
class InGameGUI;
}

namespace morvi::controller {

class InGameHudController {
public:
    static constexpr std::int64_t HIGHLIGHT_TIME = 10000;
    // Frames the coins message stays (3 s at 40 frames per second).
    static constexpr std::int32_t MESSAGE_FRAMES = 120;
    static inline const std::string NO_GOLD_TEXT = "#INGAME_NO_GOLD_SUPERWEAPON";

    // Wires itself to the game core's forwarded HUD signals. The message
    // pop-up is the shared one when given, else one of its own.
    InGameHudController(engine::GameCoreMediator& gameCore, gui::GUIManager& guiManager,
                        foundation::IGlobalStage& globalStage, std::function<std::int64_t()> timer,
                        popUp::PopUpMessageOnScreen* message = nullptr);
    InGameHudController(const InGameHudController&) = delete;
    InGameHudController& operator=(const InGameHudController&) = delete;

    void o_showInfoBoxLifes(bool firstTime);
    void o_showInfoBoxGoldFish(bool firstTime);
    // Closes both boxes and the catcher when both allow it.
    void o_hideInfoBox();
    void o_noGoldOnSuperWeapon(std::int32_t price);
    // Leaving the level: boxes, catcher and message go at once.
    void _closeAll();
    // The back key, before any dialog: an open info box closes (a locked one
    // keeps the key until it may), else a shown message goes. False when
    // neither is open.
    bool _backClick();
    // Once per frame.
    void _update();

    popUp::InfoBoxLifes& _getInfoBoxLifes() { return m_infoBoxLifes; }
    popUp::InfoBoxGoldFish& _getInfoBoxGoldFish() { return m_infoBoxGoldFish; }
    popUp::PopUpMessageOnScreen& _getMessage() { return *m_message; }

private:
    ingame::InGameGUI* o_hud() const;

    engine::GameCoreMediator& m_gameCore;
    popUp::InfoBoxLifes m_infoBoxLifes;
    popUp::InfoBoxGoldFish m_infoBoxGoldFish;
    std::unique_ptr<popUp::PopUpMessageOnScreen> m_ownMessage;
    popUp::PopUpMessageOnScreen* m_message;
    std::int32_t m_messageFrames = 0;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
