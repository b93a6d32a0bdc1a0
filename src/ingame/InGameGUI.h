#pragma once
// The controls and read-outs over the grid while a level is played: taps
// left, the combo meter, the combo messages, the solution button, the
// super-weapon panel with its cursor, a red glow at the screen's edge when
// the taps run low, two invisible areas that open the info boxes and a
// full-screen catcher that closes them. Built once by the game core.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/IInGameHUD.h"
#include "fonts/MTextField.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonAreaInvisible.h"
#include "gui/FullScreenButton.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "ingame/ComboMeter.h"
#include "ingame/InGameSuperWeaponMediator.h"
#include "ingame/LifeComponent.h"
#include "ingame/PrototypesSuperWeaponDefinition.h"
#include "ingame/SuperWeaponItem.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::ingame {

class InGameGUI : public engine::IInGameHUD {
public:
    static constexpr std::int32_t LIFE_WARNING = 23;
    static constexpr std::int32_t MESSAGE_HOLD = 25;

    // The clock (milliseconds) times the widgets' highlights.
    InGameGUI(foundation::IGlobalStage& globalStage, std::shared_ptr<const PrototypesSuperWeaponDefinition> table,
              gui::GUIManager& guiManager, std::function<std::int64_t()> timer);
    ~InGameGUI() override;
    InGameGUI(const InGameGUI&) = delete;
    InGameGUI& operator=(const InGameGUI&) = delete;

    // What the level play drives.
    void _setTotalLifes(std::int32_t lifes) override { m_initLifes = lifes; }
    void _setCurrentLife(std::int32_t lifes) override;
    void _comboStart() override { m_comboMeter._comboStart(); }
    void _comboEnd() override { m_comboMeter._comboEnd(); }
    void _setComboProgress(double score) override { m_comboMeter._progress(score); }
    void _setComboMemeter(double star1, double star2, double star3, double goldFish) override {
        m_comboMeter._setSettings(star1, star2, star3, goldFish);
    }
    void _showCombo(std::int32_t message) override;
    void _update() override;

    // What the game core drives.
    void _reset() override {}
    void _setActive(bool active) override;
    void _showFullScreenButton() override;
    void _hideFullScreenButton() override;
    InGameSuperWeaponMediator& _getInGameSuperWeapontMediator() override { return m_superWeaponMediator; }

    LifeComponent& _getLifeComponent() { return m_lifeComponent; }
    ComboMeter& _getComberComponent() { return m_comboMeter; }

    // The solution button, driven by the hints, the gates and the offers.
    void _solutionSetCounter(std::int32_t revealed, std::int32_t total);
    bool _isSolutionProgressCompleted() const { return m_solutionButton._isSolutionProgressCompleted(); }
    void _solutionSetFreeValue(bool free);
    void _solutionButtonState(std::int32_t state) { m_solutionButton._setState(state); }
    void _showSolutionButton(bool show) { m_solutionButton._getGraphics()->visible(show); }
    void _offerShowSolutionActivated() { m_solutionButton._offerActivated(); }
    void _offerShowSolutionDeactivated() { m_solutionButton._offerDeactivated(); }
    void _offerShowSolutionUpdate(double millisecondsLeft) { m_solutionButton._offerUpdate(millisecondsLeft); }

    // The parts, for the tutorials, the controller and tests.
    SuperWeaponItem& _getSolutionButton() { return m_solutionButton; }
    gui::GSpriteGUI* _getContainer() const { return m_container; }
    gstage::GSpriteElementary* _getAlert() const { return m_alert; }
    bool _isAlertShown() const { return m_alertShown; }
    gstage::GSpriteElementary* _getMessageHolder() const { return m_messageHolder; }
    fonts::MTextField* _getMessageText() const { return m_messageText; }
    gui::ButtonAreaInvisible& _getLifesArea() { return m_lifesArea; }
    gui::ButtonAreaInvisible& _getGoldFishArea() { return m_goldFishArea; }
    gui::FullScreenButton& _getFullScreenButton() { return m_fullScreenButton; }
    bool _isActive() const { return m_active; }

private:
    void o_placeAll();
    void o_updateAlert();
    void o_updateMessage();

    foundation::IGlobalStage& m_globalStage;
    std::shared_ptr<const PrototypesSuperWeaponDefinition> m_table;
    gui::GUIManager& m_guiManager;
    gui::GSpriteGUI* m_container;
    ComboMeter m_comboMeter;
    LifeComponent m_lifeComponent;
    InGameSuperWeaponMediator m_superWeaponMediator;
    gstage::GSpriteElementary* m_messageHolder;
    fonts::MTextField* m_messageText;
    SuperWeaponItem m_solutionButton;
    gstage::GSpriteElementary* m_alert;
    gui::ButtonAreaInvisible m_lifesArea;
    gui::ButtonAreaInvisible m_goldFishArea;
    gui::FullScreenButton m_fullScreenButton;

    std::int32_t m_initLifes = 0;
    bool m_freeSolution = false;
    bool m_alertShown = false;
    double m_alertPhase = 0;
    bool m_messagePhase1 = false;
    bool m_messagePhase2 = false;
    std::int32_t m_messageCounter = 0;
    bool m_active = false;
    bool m_fullScreenShown = false;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::ingame
