/*
 * Puts the gold button on the GUI layer, updates it on each frame signal and hands it each balance
 * that GoldLogic reports. The button is hidden before it is added, so it stays unseen until
 * _activate(true).
 */
#include "controller/CoinCounterController.h"

#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::controller {

using playerProfile::GoldLogic;

CoinCounterController::CoinCounterController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : m_guiManager(guiManager), m_globalStage(globalStage) {
    gui::GSpriteGUI& graphics = *m_button._getGraphics();
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_BUTTON_GOLD, graphics);
    graphics.active(false);
    m_guiManager._getLayer()._addChild(&graphics);
    m_frameSlot = m_globalStage._onEnterFrame().connect([this] { m_button._update(); });
    m_balanceSlot = GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.connect(
        [this](std::int32_t balance) { m_button._setValue(balance); });
    // No signal has arrived yet, so the starting balance is read directly.
    m_button._setValue(GoldLogic::_getGold());
}

// Runs before the members are destroyed, so the graphics leave the layer while m_button still
// exists.
CoinCounterController::~CoinCounterController() { m_guiManager._getLayer()._removeChild(m_button._getGraphics()); }

void CoinCounterController::_activate(bool activated) { m_button._getGraphics()->active(activated); }

bool CoinCounterController::_isActive() const { return m_button._getGraphics()->active(); }

}  // namespace morvi::controller
