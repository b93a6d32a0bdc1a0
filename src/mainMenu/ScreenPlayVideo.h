#pragma once
// The story video, full screen; back to the extras screen when it ends. A
// press before the picture is up, the back key or leaving the screen ends it.

#include <functional>
#include <memory>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "mainMenu/ScreenDefault.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"
#include "videoPlayer/IVideoPlayerFullScreen.h"

namespace morvi::mainMenu {

class ScreenPlayVideo : public ScreenDefault {
public:
    static constexpr double BACK_AFTER_MS = 10;
    using VideoFactory = std::function<std::unique_ptr<videoPlayer::IVideoPlayerFullScreen>(platform::Stage*)>;

    ScreenPlayVideo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalManager,
                    playerProfile::PlayerProfile& playerProfile, platform::Runtime& runtime);
    ~ScreenPlayVideo() override;

    void _activate() override;
    void _deactivate() override;

    // The story video's player comes from here (the real player by default).
    void _setVideoFactory(VideoFactory factory) { m_videoFactory = std::move(factory); }
    bool _isVideoPlaying() const { return m_videoPlayerFullScreen != nullptr; }

    platform::Signal<bool> SIGNAL_VIDEO_PLAY;

private:
    void o_disposePlayer();
    void o_videoCompleted();

    foundation::IGlobalStage& m_globalStage;
    playerProfile::PlayerProfile& m_playerProfile;
    platform::Runtime& m_runtime;
    VideoFactory m_videoFactory;
    std::unique_ptr<videoPlayer::IVideoPlayerFullScreen> m_videoPlayerFullScreen;
    foundation::EventCallback m_onMouseDown;
    // Guards the timer of a screen that has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace morvi::mainMenu
