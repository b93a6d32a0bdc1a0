#pragma once
// The quit dialog: "Are you sure?" with YES and NO. Either answer closes it;
// YES is the application's cue to save and quit, NO (also the back key)
// leaves the player where they were.

#include <functional>
#include <memory>

#include "gui/ButtonMorvi.h"
#include "gui/PopUpTextInfo.h"
#include "platform/runtime/Runtime.h"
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

    // The interstitial gate ("showAds", half its interval), asked at every
    // opening once set: when it opens and an interstitial is ready, SIGNAL_SHOW_INTERSTITIAL;
    // when none is ready, the gate forgets its last opening, so that the
    // next opening may show one at once.
    void _setInterstitialGate(platform::Runtime& runtime, std::function<bool()> interstitialReady);
    platform::Signal<> SIGNAL_SHOW_INTERSTITIAL;

    platform::Signal<> SIGNAL_YES;
    platform::Signal<> SIGNAL_NO;

protected:
    void o_activated() override;

private:
    std::unique_ptr<gui::ButtonMorvi> m_yes;
    std::unique_ptr<gui::ButtonMorvi> m_no;
    platform::Runtime* m_runtime = nullptr;
    std::function<bool()> m_interstitialReady;
};

}  // namespace morvi::popUp
