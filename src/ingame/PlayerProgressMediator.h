#pragma once
// What of the HUD the player has earned, and which first-time tutorial runs,
// decided at every level start from the unlock counters in the profile; also
// the speed of shots for the level. One for the whole run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameCoreMediator.h"
#include "foundation/IGlobalStage.h"
#include "gui/TutorialViewPortManager.h"
#include "ingame/IMessageOnScreen.h"
#include "ingame/TutorialHandMove.h"
#include "ingame/TutorialHandOnPlace.h"
#include "ingame/TutorialShowSolutionMediator.h"
#include "ingame/TutorialSuperWeaponMediator.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::ingame {

class InGameGUI;

class PlayerProgressMediator {
public:
    static constexpr std::int32_t SUPERWEAPON_UNLOCKED = 10;
    static inline const std::string ITEM_SHOW_SOLUTION = "showSolution";
    static inline const std::string ITEM_LIGHTING = "lighting";
    static inline const std::string ITEM_HUMUS = "humus";

    // The game core must hold the HUD; the message may be none. The moving
    // hand is kept for the callers that show it; no rule here does.
    PlayerProgressMediator(engine::GameCoreMediator& gameCore, playerProfile::PlayerProfile& profile,
                           TutorialHandOnPlace& hand, TutorialHandMove& handMove,
                           gui::TutorialViewPortManager& spotlight, IMessageOnScreen* message,
                           foundation::IGlobalStage& globalStage, std::function<std::int64_t()> timer);
    ~PlayerProgressMediator();
    PlayerProgressMediator(const PlayerProgressMediator&) = delete;
    PlayerProgressMediator& operator=(const PlayerProgressMediator&) = delete;

    void _startLevel(const std::string& levelID, bool isFirstWorld);
    void _resetLevel(const std::string&) {}
    // False (leaving the level) ends the tap hand and every tutorial.
    void _activate(bool activate);
    void _update();
    const std::vector<std::string>& _getListOfAllowerdItems() const { return m_allowedItems; }

    platform::Signal<bool> SIGNAL_SHOW_INFO_COMOBETER;
    platform::Signal<bool> SIGNAL_SHOW_INFO_HEALTH;

    TutorialSuperWeaponMediator& _getTutorialSuperWeapon(std::int32_t weaponId);
    TutorialShowSolutionMediator& _getTutorialShowSolution() { return *m_tutorialSolution; }
    bool _isTapHandPending() const { return m_tapHandPending; }
    bool _isPanelFixed() const { return m_panelFixed; }

private:
    bool o_counter(const std::string& id) const;
    void o_setCounter(const std::string& id);
    void o_allow(const std::string& item, bool allowed);
    void o_showTapHand(std::int32_t column, std::int32_t row);
    void o_removeTapHand();
    void o_cancelTutorials();
    void o_weaponTutorial(std::int32_t weaponId, TutorialSuperWeaponMediator& tutorial);

    engine::GameCoreMediator& m_gameCore;
    InGameGUI& m_hud;
    playerProfile::PlayerProfile& m_profile;
    TutorialHandOnPlace& m_hand;
    TutorialHandMove& m_handMove;
    gui::TutorialViewPortManager& m_spotlight;
    std::unique_ptr<TutorialSuperWeaponMediator> m_tutorialTransform;
    std::unique_ptr<TutorialSuperWeaponMediator> m_tutorialImplosion;
    std::unique_ptr<TutorialShowSolutionMediator> m_tutorialSolution;

    bool m_lifeEnabled = false;
    bool m_comboEnabled = false;
    bool m_solutionEnabled = false;
    bool m_videoEnabled = false;
    bool m_panelFixed = false;
    bool m_tapHandPending = false;
    std::vector<std::string> m_allowedItems;
    platform::Connection m_tapHandSlot;
};

}  // namespace morvi::ingame
