#pragma once
// The interstitial adverts: SIGNAL_ADVERTISEMENT_START just before one shows
// and SIGNAL_ADVERTISEMENT_FINISHED after it has closed, 700 ms later (at
// once for an ad-free player, who is shown none), so that the application
// pauses and resumes around it. An interstitial shows only online, while no
// other advert is on screen.

#include <cstdint>

#include "interfaces/IConectionStatus.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Ads.h"
#include "platform/signals/Signal.h"

namespace morvi::economy {

class AdvertisementMediator : public interfaces::IConectionStatus {
public:
    // The level number (within its world, from 0) from which the main loop asks for the banner.
    static constexpr std::int32_t _GAME_PROTECTION_ZONE_BANNER = 5;
    static constexpr std::int64_t FINISH_DELAY_MS = 700;

    // The runtime and the advert service must outlive the mediator.
    AdvertisementMediator(platform::Runtime& runtime, platform::Ads& ads);
    ~AdvertisementMediator() override;
    AdvertisementMediator(const AdvertisementMediator&) = delete;
    AdvertisementMediator& operator=(const AdvertisementMediator&) = delete;

    void _setConectionStatus(bool online) override { m_online = online; }
    bool _isOnline() const { return m_online; }
    void _setAdFree(bool adFree) { m_adFree = adFree; }

    // An interstitial could show now (and the dialogs' gate may ask for one).
    bool _isInterstitialReady() const;
    // Asks the "showAds" gate first; true when an interstitial started.
    bool _tryShowInterstitial();
    // For callers that asked the gate themselves (the in-game menu, the quit
    // dialog); true when an interstitial started, or an ad-free player's pair was sent.
    bool _showInterstitial();
    bool _isShowing() const { return m_showing; }

    platform::Signal<> SIGNAL_ADVERTISEMENT_START;
    platform::Signal<> SIGNAL_ADVERTISEMENT_FINISHED;

private:
    void o_closed();

    platform::Runtime& m_runtime;
    platform::Ads& m_ads;
    bool m_online = false;
    bool m_adFree = false;
    bool m_showing = false;
    platform::TimerId m_finishTimer = 0;
    platform::Connection m_closedSlot;
};

}  // namespace morvi::economy
