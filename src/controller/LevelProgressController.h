#pragma once
// The controller's part of the progress gates and the hints: the two tutorial
// hands and the progress mediator, built once; the level's preparing and
// ready steps; the payment for a solution step; the first-time info boxes.
// The controller calls _activate when the level is left and shown again and
// _update once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/AppServices.h"
#include "controller/InGameHudController.h"
#include "engine/GameCoreMediator.h"
#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "gui/TutorialViewPortManager.h"
#include "ingame/PlayerProgressMediator.h"
#include "ingame/TutorialHandMove.h"
#include "ingame/TutorialHandOnPlace.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::controller {

class LevelProgressController {
public:
    static constexpr std::int32_t LEVEL_START_SOUND = 17;

    LevelProgressController(engine::GameCoreMediator& gameCore, playerProfile::PlayerProfile& profile,
                            gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                            gui::TutorialViewPortManager& spotlight, InGameHudController& hudController,
                            std::function<std::int64_t()> timer);
    // The application's parts; they and the HUD's controller must outlive it.
    LevelProgressController(const app::AppServices& services, InGameHudController& hudController);
    LevelProgressController(const LevelProgressController&) = delete;
    LevelProgressController& operator=(const LevelProgressController&) = delete;

    void o_levelPreparing(const std::string& levelId);
    void o_levelStart();
    // The solution button's product: free once every step is revealed, else
    // paid at its current price when the coins cover it.
    void o_showSolution(const std::string& productId);
    void _activate(bool activate) { m_progress->_activate(activate); }
    // The in-game menu over the level covers the hands and the tutorial's
    // message; they stay as they are beneath it.
    void _setCovered(bool covered);
    void _update() { m_progress->_update(); }

    ingame::PlayerProgressMediator& _getPlayerProgressMediator() { return *m_progress; }
    ingame::TutorialHandOnPlace& _getHand() { return m_hand; }

private:
    engine::GameCoreMediator& m_gameCore;
    InGameHudController& m_hudController;
    ingame::TutorialHandOnPlace m_hand;
    ingame::TutorialHandMove m_handMove;
    std::unique_ptr<ingame::PlayerProgressMediator> m_progress;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
