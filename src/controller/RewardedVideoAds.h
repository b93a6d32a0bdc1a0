#pragma once
// The advert manager's rewarded video as the features that pay for a watched
// video see it (the result's collect button, a training's share, the grid's
// video bubble). Only a video asked for through here is reported as completed
// here, so a video another feature started never pays one of ours. Every
// video that really starts pauses the application once, and its completion
// resumes it once, 700 ms later; a video that does not start does neither.

#include <functional>

#include "economy/AdsManager.h"
#include "interfaces/IRewardedVideo.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::controller {

class RewardedVideoAds : public interfaces::IRewardedVideo {
public:
    static constexpr double RESUME_DELAY_MS = 700;

    // The application's pause and resume around a video.
    struct Pause {
        std::function<void()> pause;
        std::function<void()> resume;
    };

    // The manager and the runtime must outlive this.
    RewardedVideoAds(economy::AdsManager& ads, platform::Runtime& runtime, Pause pause = {});
    ~RewardedVideoAds() override;
    RewardedVideoAds(const RewardedVideoAds&) = delete;
    RewardedVideoAds& operator=(const RewardedVideoAds&) = delete;

    bool _isVideoReady() const override { return m_ads._isVideoAdReady(); }
    void _showVideo(const void* requester) override;
    platform::Signal<>& _signalVideoReady() override { return m_ready; }
    platform::Signal<>& _signalVideoCompleted() override { return m_completed; }
    platform::Signal<const void*>& _signalVideoRequested() override { return m_requested; }

    // From a video's start until 700 ms after its completion.
    bool _isPausedForVideo() const { return m_paused; }

private:
    void o_completed();

    economy::AdsManager& m_ads;
    platform::Runtime& m_runtime;
    Pause m_pause;
    bool m_ownVideo = false;
    bool m_paused = false;
    platform::TimerId m_resumeTimer = 0;
    platform::Signal<> m_ready, m_completed;
    platform::Signal<const void*> m_requested;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
