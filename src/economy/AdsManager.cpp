#include "economy/AdsManager.h"

namespace morvi::economy {

AdsManager::AdsManager(platform::Ads& ads) : m_ads(ads) {
    m_readySlot = m_ads.videoReady.add([this] { _signalVideoReady.dispatch(); });
    m_completedSlot = m_ads.videoCompleted.add([this] { _signalVideoCompleted.dispatch(); });
    s_instance = this;
}

AdsManager::~AdsManager() {
    m_ads.videoReady.remove(m_readySlot);
    m_ads.videoCompleted.remove(m_completedSlot);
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
