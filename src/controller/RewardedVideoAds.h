#pragma once
// The advert manager's rewarded video as the features that pay for a watched
// video see it. Only a video asked for through here is reported as completed
// here, so a video another feature started never pays one of ours.

#include "economy/AdsManager.h"
#include "interfaces/IRewardedVideo.h"

namespace morvi::controller {

class RewardedVideoAds : public interfaces::IRewardedVideo {
public:
    // The manager must outlive this.
    explicit RewardedVideoAds(economy::AdsManager& ads);
    ~RewardedVideoAds() override;
    RewardedVideoAds(const RewardedVideoAds&) = delete;
    RewardedVideoAds& operator=(const RewardedVideoAds&) = delete;

    bool _isVideoReady() const override { return m_ads._isVideoAdReady(); }
    void _showVideo(const void* requester) override;
    platform::Signal<>& _signalVideoReady() override { return m_ready; }
    platform::Signal<>& _signalVideoCompleted() override { return m_completed; }
    platform::Signal<const void*>& _signalVideoRequested() override { return m_requested; }

private:
    economy::AdsManager& m_ads;
    bool m_ownVideo = false;
    platform::Signal<> m_ready, m_completed;
    platform::Signal<const void*> m_requested;
    platform::SlotId m_readySlot = 0, m_completedSlot = 0;
};

}  // namespace morvi::controller
