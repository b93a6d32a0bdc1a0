#pragma once
// The world selector screen of one category: the strip of world cards, the
// back button, the story video the first time the second world opens, and
// the highlight of the player's current world.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/IGlobalStage.h"
#include "loaders/MainDataBase.h"
#include "mainMenu/ScreenDefault.h"
#include "mainMenu/worldSelector/WorldSelector.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/PlayerProfile.h"
#include "videoPlayer/IVideoPlayerFullScreen.h"

namespace morvi::mainMenu {

class ScreenWorldSelector : public ScreenDefault {
public:
    static inline const std::string VIDEO_WORLD = "classic/world_1";
    static constexpr std::int64_t OPEN_AFTER_VIDEO_MS = 30;

    using VideoFactory = std::function<std::unique_ptr<videoPlayer::IVideoPlayerFullScreen>(platform::Stage*)>;

    ScreenWorldSelector(gui::GUIManager& guiManager, const std::string& cateogryName, const std::string& backID,
                        foundation::IGlobalStage& globalStage, playerProfile::PlayerProfile& playerProfile,
                        loaders::MainDataBase& mainDatabase, platform::Runtime& runtime);
    ~ScreenWorldSelector() override;

    // A selected playable card was tapped: its type and stored status.
    platform::Signal<const std::string&, const std::string&> SIGNAL_WORLD_ITEM_CLICK;
    platform::Signal<const std::string&> SIGNAL_WORLD_BUY;
    platform::Signal<bool> SIGNAL_PLAY_VIDEO;

    void _addWorldItem(const std::string& worldId, const std::string& screenID, const std::string& iconID,
                       const std::string& type);
    void _setWorldItemStatus(const std::string& worldId, const std::string& status);
    void _setStarsOnWorld(const std::string& worldId, std::int32_t playerStars, std::int32_t maximumStars);
    void _setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime);
    void _setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                std::int32_t maximumGoldFishies);
    void _setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed, std::int32_t totalLevels);
    void _init();
    void _selectWorld(const std::string& worldId, bool animateOn);
    void _activate() override;
    void _deactivate() override;
    void _update() override;

    // The story video's player comes from here (the real player by default).
    void _setVideoFactory(VideoFactory factory) { m_videoFactory = std::move(factory); }
    WorldSelector& _getWorldSelector() const { return *m_world; }
    const std::optional<std::string>& _getLastSelected() const { return m_lastSelected; }
    bool _isVideoPlaying() const { return m_videoPlayerFullScreen != nullptr; }
    // The back key during the story: the video ends as if it had played to
    // its end (the world opens after it). False when none was playing.
    bool _endVideo();

private:
    void o_clickOnWorld(WorldItemAbstract& card);
    void _clickOnWorldProcess(WorldItemAbstract& card);
    void _showVideo(WorldItemAbstract& card);

    std::unique_ptr<WorldSelector> m_world;
    playerProfile::PlayerProfile& m_playerProfile;
    loaders::MainDataBase& m_mainDatabase;
    foundation::IGlobalStage& m_globalStage;
    platform::Runtime& m_runtime;
    VideoFactory m_videoFactory;
    std::unique_ptr<videoPlayer::IVideoPlayerFullScreen> m_videoPlayerFullScreen;
    std::optional<std::string> m_lastSelected;
    // Guards the timer of a screen that has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    platform::ConnectionList m_relays;
};

}  // namespace morvi::mainMenu
