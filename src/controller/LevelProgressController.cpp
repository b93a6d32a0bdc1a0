/*
 * Ties the game core's level events to the tutorial hands, the player's progress and the paid
 * solution hints. A preparing event pauses the game logic's checking and starts the progress for
 * that level; the ready event lets checking go on, so the first has to be followed by the second.
 * A solution request passes through the coin balance unless the solution is already complete.
 */
#include "controller/LevelProgressController.h"

#include "engine/gameLogic/GameLogicClassic.h"
#include "ingame/MediatorShowSolution.h"
#include "loaders/MainDataBase.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::controller {

LevelProgressController::LevelProgressController(engine::GameCoreMediator& gameCore,
                                                 playerProfile::PlayerProfile& profile, gui::GUIManager& guiManager,
                                                 foundation::IGlobalStage& globalStage,
                                                 gui::TutorialViewPortManager& spotlight,
                                                 InGameHudController& hudController,
                                                 std::function<std::int64_t()> timer)
    : m_gameCore(gameCore),
      m_hudController(hudController),
      m_hand(guiManager, globalStage),
      m_handMove(guiManager, globalStage) {
    // Built in the body because it keeps company with both hands, which are passed to it and have
    // to be constructed first.
    m_progress = std::make_unique<ingame::PlayerProgressMediator>(
        gameCore, profile, m_hand, m_handMove, spotlight, &hudController._getMessage(), globalStage, std::move(timer));
    m_connections += m_progress->SIGNAL_SHOW_INFO_COMOBETER.connect(
        [&hudController](bool firstTime) { hudController.o_showInfoBoxGoldFish(firstTime); });
    m_connections += m_progress->SIGNAL_SHOW_INFO_HEALTH.connect(
        [&hudController](bool firstTime) { hudController.o_showInfoBoxLifes(firstTime); });
    m_connections += m_gameCore.SIGNAL_LEVEL_PREPARING.connect([this](const std::string& id) { o_levelPreparing(id); });
    m_connections += m_gameCore.SIGNAL_LEVEL_READY.connect([this] { o_levelStart(); });
    m_connections += m_gameCore.SIGNAL_SHOW_SOLUTION.connect([this](const std::string& id) { o_showSolution(id); });
}

// The timer binds the runtime itself, not the services object, which the caller may hold as a mere
// local.
LevelProgressController::LevelProgressController(const app::AppServices& services, InGameHudController& hudController)
    : LevelProgressController(services.gameCore, services.profile, services.gui, services.hub, services.spotlight,
                              hudController, [&runtime = services.runtime] { return runtime.getTimer(); }) {}

void LevelProgressController::o_levelPreparing(const std::string& levelId) {
    m_gameCore._getGameLogic()._pauseChecking(true);
    // The match is on part of the parent's id, so every id that contains "world_0" counts as the
    // first world.
    const bool firstWorld = loaders::MainDataBase::_getParentIdbyById(levelId).find("world_0") != std::string::npos;
    m_progress->_startLevel(levelId, firstWorld);
    // The cast gives null for an absent mediator as well as for one of another kind, and hiding is
    // then skipped.
    if (auto* hints = dynamic_cast<ingame::MediatorShowSolution*>(m_gameCore._getMediatorShowSolution()))
        hints->_hideSolution();
}

void LevelProgressController::_setCovered(bool covered) {
    m_hand._setCovered(covered);
    m_handMove._setCovered(covered);
    m_hudController._getMessage()._setCovered(covered);
}

void LevelProgressController::o_levelStart() { m_gameCore._getGameLogic()._pauseChecking(false); }

void LevelProgressController::o_showSolution(const std::string& productId) {
    // A completed solution is shown again without touching the balance.
    if (m_gameCore._isSolutionCompleted()) {
        m_gameCore._showSolution();
        return;
    }
    // When the coins do not cover the price the request ends here: nothing is charged and no step
    // is shown. The check has to stay ahead of the purchase, and the purchase ahead of the reveal.
    if (!playerProfile::GoldLogic::_canBuyByProductId(productId)) return;
    playerProfile::GoldLogic::_buyByProductId(productId);
    m_gameCore._showSolution();
}

}  // namespace morvi::controller
