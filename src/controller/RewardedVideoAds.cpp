/*
 * Tracks each video with two separate flags: m_ownVideo decides whether its completion is
 * reported, m_paused whether a resume is due.
 */
#include "controller/RewardedVideoAds.h"

namespace morvi::controller {

RewardedVideoAds::RewardedVideoAds(economy::AdsManager& ads, platform::Runtime& runtime, Pause pause)
    : m_ads(ads), m_runtime(runtime), m_pause(std::move(pause)) {
    m_connections += platform::relay(m_ads._signalVideoReady, m_ready);
    m_connections += m_ads._signalVideoCompleted.connect([this] { o_completed(); });
}

RewardedVideoAds::~RewardedVideoAds() {
    if (m_resumeTimer) m_runtime.clearTimeout(m_resumeTimer);
}

void RewardedVideoAds::_showVideo(const void* requester) {
    // Sent before the readiness check, so a request that starts no video is heard too.
    m_requested.dispatch(requester);
    if (!m_ads._showVideoAdIfReady()) return;
    m_ownVideo = true;
    // Paired with the resume after this video: a video started while the last
    // one's resume still waits keeps that one pause.
    if (m_resumeTimer) {
        // A video started 300 ms after a completion cancels the resume due at 700 ms; m_paused is
        // still true, so no second pause follows.
        m_runtime.clearTimeout(m_resumeTimer);
        m_resumeTimer = 0;
    }
    if (m_paused) return;
    m_paused = true;
    if (m_pause.pause) m_pause.pause();
}

void RewardedVideoAds::o_completed() {
    if (m_paused && !m_resumeTimer)
        m_resumeTimer = m_runtime.setTimeout(RESUME_DELAY_MS, [this] {
            m_resumeTimer = 0;
            m_paused = false;
            if (m_pause.resume) m_pause.resume();
        });
    if (!m_ownVideo) return;
    // Cleared before the dispatch, so a listener that starts another video keeps its new flag.
    m_ownVideo = false;
    m_completed.dispatch();
}

}  // namespace morvi::controller
