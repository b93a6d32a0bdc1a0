/*
 * Plays one full-screen video per activation and then asks for the extras screen. _activate makes
 * the player through the factory and starts it; a press or _deactivate disposes it, and the
 * player's completed signal leads into o_videoCompleted, the common end. That end empties the
 * player pointer, so later presses do nothing, and leaves the screen change to a short timer.
 */
#include "mainMenu/ScreenPlayVideo.h"

#include "economy/AdsManager.h"
#include "platform/runtime/StageEvent.h"
#include "videoPlayer/VideoPlayerFactory.h"

namespace morvi::mainMenu {

ScreenPlayVideo::ScreenPlayVideo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalManager,
                                 playerProfile::PlayerProfile& playerProfile, platform::Runtime& runtime)
    : ScreenDefault(guiManager, SCREEN_PLAY_VIDEO),
      m_globalStage(globalManager),
      m_playerProfile(playerProfile),
      m_runtime(runtime),
      m_videoFactory(&videoPlayer::VideoPlayerFactory::_getVideo) {
    m_onMouseDown = [this](const platform::StageEvent&) { o_disposePlayer(); };
}

ScreenPlayVideo::~ScreenPlayVideo() {
    // Expires the weak pointer held by a pending timer, which then returns without touching this
    // screen.
    m_alive.reset();
    m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    if (m_videoPlayerFullScreen) {
        auto player = std::move(m_videoPlayerFullScreen);
        // Disposing fires the completed signal, which would start a new return timer from a screen
        // being destroyed.
        player->_signalVideoCompleted.removeAll();
        player->_dispose();
    }
}

void ScreenPlayVideo::_activate() {
    m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    if (economy::AdsManager* ads = economy::AdsManager::_instance()) ads->_hideBanner();
    if (m_videoPlayerFullScreen) {
        // A player left from an earlier activation is silenced before disposal, or its end would
        // send the menu to the extras while the new video starts.
        auto old = std::move(m_videoPlayerFullScreen);
        old->_signalVideoCompleted.removeAll();
        old->_dispose();
    }
    m_videoPlayerFullScreen = m_videoFactory ? m_videoFactory(m_globalStage._getStage()) : nullptr;
    if (m_videoPlayerFullScreen) {
        m_videoPlayerFullScreen->_signalVideoStart.add([this] { SIGNAL_VIDEO_PLAY.dispatch(true); });
        m_videoPlayerFullScreen->_signalVideoCompleted.add([this] { o_videoCompleted(); });
        // A missing sound setting counts as sound on; only "mute" gives volume 0.
        const auto mode = m_playerProfile._getSoundModel();
        m_videoPlayerFullScreen->_playVideo(mode && *mode == "mute" ? 0 : 1);
    } else {
        // No player at all: the same end as a video that cannot be shown.
        o_videoCompleted();
    }
    ScreenDefault::_activate();
}

void ScreenPlayVideo::o_disposePlayer() {
    if (!m_videoPlayerFullScreen) return;
    // Its completed signal fires from within and runs the end.
    m_videoPlayerFullScreen->_dispose();
}

void ScreenPlayVideo::o_videoCompleted() {
    // Forgotten now, destroyed with the timer: it may end from within one of
    // its own calls.
    std::shared_ptr<videoPlayer::IVideoPlayerFullScreen> ended(std::move(m_videoPlayerFullScreen));
    if (economy::AdsManager* ads = economy::AdsManager::_instance()) ads->_showBanner();
    std::weak_ptr<bool> alive = m_alive;
    // The callback holds ended, so the player outlives the call that reported its end. If no
    // player was made, ended is null and the way back is the same.
    m_runtime.setTimeout(BACK_AFTER_MS, [this, ended, alive] {
        if (alive.expired()) return;
        o_changeScreen(SCREEN_EXTRA);
    });
    SIGNAL_VIDEO_PLAY.dispatch(false);
}

void ScreenPlayVideo::_deactivate() {
    o_disposePlayer();
    m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    ScreenDefault::_deactivate();
}

}  // namespace morvi::mainMenu
