/*
 * Sends a start and a finish signal around each interstitial, and the same pair with nothing
 * between for an ad-free player. m_showing is held from just before the start signal until just
 * before the finish and blocks a second request meanwhile.
 */
#include "economy/AdvertisementMediator.h"

#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"

namespace morvi::economy {

AdvertisementMediator::AdvertisementMediator(platform::Runtime& runtime, platform::Ads& ads)
    : m_runtime(runtime), m_ads(ads) {
    m_closedSlot = m_ads.interstitialClosed.connect([this] { o_closed(); });
}

AdvertisementMediator::~AdvertisementMediator() {
    if (m_finishTimer) m_runtime.clearTimeout(m_finishTimer);
}

bool AdvertisementMediator::_isInterstitialReady() const {
    return !m_adFree && m_online && !m_showing && m_ads.showing() == platform::Ads::Showing::None;
}

bool AdvertisementMediator::_tryShowInterstitial() {
    // An ad-free player skips the readiness check but still has to pass the gate.
    if (!m_adFree && !_isInterstitialReady()) return false;
    const auto& gate = foundation::RandomInTime::SHOW_ADS;
    if (!foundation::Randomizer::_sanceInTime(m_runtime, gate._id, 1, gate._interval)) return false;
    return _showInterstitial();
}

bool AdvertisementMediator::_showInterstitial() {
    if (m_adFree) {
        SIGNAL_ADVERTISEMENT_START.dispatch();
        SIGNAL_ADVERTISEMENT_FINISHED.dispatch();
        return true;
    }
    if (!_isInterstitialReady()) return false;
    m_showing = true;
    SIGNAL_ADVERTISEMENT_START.dispatch();
    if (!m_ads.showInterstitial()) {
        // The service refused after all: resume at once, as if it had closed.
        m_showing = false;
        SIGNAL_ADVERTISEMENT_FINISHED.dispatch();
        return false;
    }
    return true;
}

void AdvertisementMediator::o_closed() {
    // Closings while nothing of ours is showing are ignored, and so is a second one while the
    // delay runs; timer id 0 means none is pending.
    if (!m_showing || m_finishTimer) return;
    m_finishTimer = m_runtime.setTimeout(static_cast<double>(FINISH_DELAY_MS), [this] {
        // Both are reset before the dispatch, so a listener may request the next interstitial
        // right away.
        m_finishTimer = 0;
        m_showing = false;
        SIGNAL_ADVERTISEMENT_FINISHED.dispatch();
    });
}

}  // namespace morvi::economy
