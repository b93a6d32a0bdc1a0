#pragma once
// The coming-soon notice of the world that is not out yet: a title, a line
// and OK, which closes it, as the back key does. The same notice tells how a
// locked world that exists opens.

#include <string>

#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpComingSoon : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 600;
    static constexpr std::int32_t HEIGHT = 320;

    PopUpComingSoon(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpComingSoon() override;

    // Open with the coming-soon texts, or with the locked world's.
    void _showComingSoon();
    void _showWorldLocked();
    void _backClick();

    platform::Signal<> SIGNAL_CLOSE;

private:
    void o_texts(const std::string& title, const std::string& text);
};

}  // namespace morvi::popUp
