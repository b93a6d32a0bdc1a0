#pragma once
// The notice that no video is ready: it closes on OK, on the back key, and by
// itself on the next report that the device is online.

#include "gui/PopUpTextInfo.h"
#include "interfaces/IConectionStatus.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpNoAdsAvaible : public gui::PopUpTextInfo, public interfaces::IConectionStatus {
public:
    static constexpr std::int32_t WIDTH = 600;
    static constexpr std::int32_t HEIGHT = 320;

    // The one notice of the run: the last one made is the one Activate opens.
    PopUpNoAdsAvaible(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpNoAdsAvaible() override;

    // Opens the notice; nothing before one is made.
    static void Activate();
    static PopUpNoAdsAvaible* _getInstance() { return m_instance; }

    // Online closes it; offline leaves it as it is.
    void _setConectionStatus(bool online) override;
    // OK and the back key close it.
    void _backClick();

    platform::Signal<> SIGNAL_CLOSE;

private:
    static inline PopUpNoAdsAvaible* m_instance = nullptr;
};

}  // namespace morvi::popUp
