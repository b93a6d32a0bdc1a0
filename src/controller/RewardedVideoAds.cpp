#include "controller/RewardedVideoAds.h"

namespace morvi::controller {

RewardedVideoAds::RewardedVideoAds(economy::AdsManager& ads) : m_ads(ads) {
    m_readySlot = m_ads._signalVideoReady.add([this] { m_ready.dispatch(); });
    m_completedSlot = m_ads._signalVideoCompleted.add([this] {
        if (!m_ownVideo) return;
        m_ownVideo = false;
        m_completed.dispatch();
    });
}

RewardedVideoAds::~RewardedVideoAds() {
    m_ads._signalVideoReady.remove(m_readySlot);
    m_ads._signalVideoCompleted.remove(m_completedSlot);
}

void RewardedVideoAds::_showVideo(const void* requester) {
    m_requested.dispatch(requester);
    if (!m_ads._isVideoAdReady()) return;
    m_ownVideo = true;
    m_ads._showVideoAdIfReady();
}

}  // namespace morvi::controller
