#pragma once
// The coming-soon notice of the world that is not out yet: a title, a line
// and OK, which closes it, as the back key does.

#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpComingSoon : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 600;
    static constexpr std::int32_t HEIGHT = 320;

    PopUpComingSoon(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpComingSoon() override;

    void _backClick();

    platform::Signal<> SIGNAL_CLOSE;
};

}  // namespace morvi::popUp
