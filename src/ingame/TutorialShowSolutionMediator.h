#pragma once
// The solution tutorial of the free-solution levels: the hand points at the
// solution button and, ten ticks later, the spotlight closes in on it; the
// next revealed step ends it.

#include <cstdint>

#include "engine/core/GameEngine.h"
#include "gstage/TimeOutManager.h"
#include "gui/TutorialViewPortManager.h"
#include "ingame/TutorialHandOnPlace.h"

namespace morvi::ingame {

class InGameGUI;
class MediatorShowSolution;

class TutorialShowSolutionMediator {
public:
    static constexpr std::int32_t SPOTLIGHT_DELAY = 10;

    enum class State { Idle, Pointing, Spotlight };

    // The hints may be none (the tutorial then ends only when cancelled).
    TutorialShowSolutionMediator(MediatorShowSolution* hints, engine::GameEngine& engine, InGameGUI& hud,
                                 TutorialHandOnPlace& hand, gui::TutorialViewPortManager& spotlight);
    TutorialShowSolutionMediator(const TutorialShowSolutionMediator&) = delete;
    TutorialShowSolutionMediator& operator=(const TutorialShowSolutionMediator&) = delete;

    void _init(std::int32_t x, std::int32_t y);
    void _start();
    // With absolute the spotlight goes off too.
    void _cancel(bool absolute);
    void _update();
    State _getState() const { return m_state; }

private:
    void o_spotlight();

    MediatorShowSolution* m_hints;
    engine::GameEngine& m_engine;
    InGameGUI& m_hud;
    TutorialHandOnPlace& m_hand;
    gui::TutorialViewPortManager& m_spotlight;
    gstage::TimeOutManager m_timeOut{5, 1};
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    State m_state = State::Idle;
    platform::Connection m_completedSlot;
};

}  // namespace morvi::ingame
