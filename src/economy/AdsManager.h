#pragma once
// The one advert manager over the device's advert service: the banner under
// its three conditions (banners enabled, the player not ad-free, online) and
// the rewarded video with its ready and completed signals.

#include "platform/runtime/Runtime.h"
#include "platform/services/Ads.h"
#include "platform/signals/Signal.h"

namespace morvi::economy {

class AdsManager {
public:
    // The service must outlive the manager; the newest manager is _instance().
    explicit AdsManager(platform::Ads& ads);
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Null while no manager exists.
    static AdsManager* _instance() { return s_instance; }

    void _hideBanner();
    void _showBanner();
    bool _isVideoAdReady() const { return m_ads.isVideoReady(); }
    // True when a video started; false with none ready or another advert on screen.
    bool _showVideoAdIfReady();

    void _setBannersEnabled(bool enabled) { m_bannersEnabled = enabled; }
    void _setAdFree(bool adFree);
    void _setOnline(bool online);

    platform::Signal<> _signalVideoReady;
    // After a video watched to its end has closed.
    platform::Signal<> _signalVideoCompleted;

private:
    static inline AdsManager* s_instance = nullptr;

    platform::Ads& m_ads;
    bool m_bannersEnabled = true;
    bool m_adFree = false;
    bool m_online = false;
    platform::Connection m_readySlot;
    platform::Connection m_completedSlot;
};

}  // namespace morvi::economy
