/*
 * Relays the service's two video signals as its own and gates the banner, whose conditions are
 * checked only when _showBanner is called, so going online later does not bring it up by itself.
 */
#include "economy/AdsManager.h"

namespace morvi::economy {

AdsManager::AdsManager(platform::Ads& ads) : m_ads(ads) {
    m_readySlot = relay(m_ads.videoReady, _signalVideoReady);
    m_completedSlot = relay(m_ads.videoCompleted, _signalVideoCompleted);
    s_instance = this;
}

AdsManager::~AdsManager() {
    // A newer manager may have taken the pointer over; it is then left alone.
    if (s_instance == this) s_instance = nullptr;
}

void AdsManager::_hideBanner() { m_ads.hideBanner(); }

void AdsManager::_showBanner() {
    if (m_bannersEnabled && !m_adFree && m_online) m_ads.showBanner();
}

bool AdsManager::_showVideoAdIfReady() { return m_ads.isVideoReady() && m_ads.showVideo(); }

void AdsManager::_setAdFree(bool adFree) {
    m_adFree = adFree;
    if (adFree) _hideBanner();
}

void AdsManager::_setOnline(bool online) { m_online = online; }

}  // namespace morvi::economy
