#pragma once
// The super-weapon tutorial: the new weapon's item under the spotlight with
// the hand on it, then, once it is taken, the target cell, where alone the
// weapon can be put; the spotlight opens and fades when it lands.

#include <cstdint>
#include <functional>

#include "engine/core/GameEngine.h"
#include "foundation/IGlobalStage.h"
#include "gui/TutorialViewPortManager.h"
#include "ingame/IMessageOnScreen.h"
#include "ingame/InGameSuperWeaponMediator.h"
#include "ingame/TutorialHandOnPlace.h"
#include "platform/signals/Signal.h"

namespace morvi::ingame {

class TutorialSuperWeaponMediator {
public:
    static constexpr std::int64_t SPOTLIGHT_DELAY_MS = 200;

    enum class State { Idle, ShowItem, ShowCell, Closing };

    // The clock (milliseconds) times the spotlight's delay, checked on the
    // hub's frames; the message may be none.
    TutorialSuperWeaponMediator(engine::GameEngine& engine, InGameSuperWeaponMediator& weapons,
                                TutorialHandOnPlace& hand, gui::TutorialViewPortManager& spotlight,
                                IMessageOnScreen* message, foundation::IGlobalStage& globalStage,
                                std::function<std::int64_t()> timer);
    TutorialSuperWeaponMediator(const TutorialSuperWeaponMediator&) = delete;
    TutorialSuperWeaponMediator& operator=(const TutorialSuperWeaponMediator&) = delete;

    void _init(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY);
    void _start();
    // Ends it whatever it shows, its pending delay included.
    void _cancel();
    State _getState() const { return m_state; }

    platform::Signal<> SIGNAL_TUTORIAL_COMPLETED;

private:
    void o_startSpotlight();
    void o_dragStarted();
    void o_onGrid();
    void o_dropSlots();

    engine::GameEngine& m_engine;
    InGameSuperWeaponMediator& m_weapons;
    TutorialHandOnPlace& m_hand;
    gui::TutorialViewPortManager& m_spotlight;
    IMessageOnScreen* m_message;
    foundation::IGlobalStage& m_globalStage;
    std::function<std::int64_t()> m_timer;
    std::int32_t m_startX = 0, m_startY = 0, m_endX = 0, m_endY = 0;
    State m_state = State::Idle;
    std::int64_t m_spotlightAt = -1;
    platform::Connection m_frameSlot, m_dragSlot, m_gridSlot, m_alphaSlot;
};

}  // namespace morvi::ingame
