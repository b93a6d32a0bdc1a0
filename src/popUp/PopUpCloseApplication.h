#pragma once
// The quit dialog: "Are you sure?" with YES and NO. Either answer closes it;
// YES is the application's cue to save and quit, NO (also the back key)
// leaves the player where they were.

#include <memory>

#include "gui/ButtonMorvi.h"
#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpCloseApplication : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 560;
    static constexpr std::int32_t HEIGHT = 300;

    PopUpCloseApplication(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpCloseApplication() override;

    // The back key: the NO answer.
    void _backClick();

    gui::ButtonMorvi& _getYes() const { return *m_yes; }
    gui::ButtonMorvi& _getNo() const { return *m_no; }

    platform::Signal<> SIGNAL_YES;
    platform::Signal<> SIGNAL_NO;

private:
    std::unique_ptr<gui::ButtonMorvi> m_yes;
    std::unique_ptr<gui::ButtonMorvi> m_no;
};

}  // namespace morvi::popUp
