#pragma once
// The world-completed dialog: a word of praise, the world's progress in the
// colour of its band (the world card's percentage), and the two ways on: the
// next world or the leaderboard. Either choice closes it; so does the back
// key, which chooses neither. With the runtime it opens with fireworks.

#include <cstdint>
#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpTextInfo.h"
#include "mainMenu/FireWorks.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpWorldCompleted : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 660;
    static constexpr std::int32_t HEIGHT = 400;

    PopUpWorldCompleted(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                        platform::Runtime* runtime = nullptr);
    ~PopUpWorldCompleted() override;

    // The ratio and colour of the world's progress rule.
    void _setProgress(double ratio, std::uint32_t colour);
    // ratio × 10000 up to the next whole number, over 100, in its shortest
    // decimal form: 0.557692 gives "55.77", 0.5 "50", 1 "100".
    static std::string _formatPercentage(double ratio);

    void _backClick();
    gui::ButtonMorvi& _getNextWorld() const { return *m_nextWorld; }
    gui::ButtonMorvi& _getLeaderboard() const { return *m_leaderboard; }
    fonts::MTextField* _getProgress() const { return m_progress; }
    // None without the runtime.
    const mainMenu::FireWorks* _getFireWorks() const { return m_fireWorks.get(); }

    platform::Signal<> SIGNAL_NEXT_WORLD;
    platform::Signal<> SIGNAL_LEADERBOARD;
    platform::Signal<> SIGNAL_CLOSE;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    std::unique_ptr<mainMenu::FireWorks> m_fireWorks;
    fonts::MTextField* m_progress;
    std::unique_ptr<gui::ButtonMorvi> m_leaderboard;
    std::unique_ptr<gui::ButtonMorvi> m_nextWorld;
};

}  // namespace morvi::popUp
