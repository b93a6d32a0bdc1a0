/*
 * Decides what a tap on a world card does. The strip reports a tap on a side card, which scrolls
 * to it, apart from a tap on the selected card, which opens its world, after the story video if
 * that is due. The world setters hand their data on to the strip, while opening depends on the
 * status in the player's profile. A running video player sits in m_videoPlayerFullScreen until its
 * end report passes it to a short timer, and that timer opens the world.
 */
#include "mainMenu/worldSelector/ScreenWorldSelector.h"

#include "platform/debug/debugLog.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"
#include "videoPlayer/VideoPlayerFactory.h"

namespace morvi::mainMenu {

ScreenWorldSelector::ScreenWorldSelector(gui::GUIManager& guiManager, const std::string&, const std::string& backID,
                                         foundation::IGlobalStage& globalStage,
                                         playerProfile::PlayerProfile& playerProfile,
                                         loaders::MainDataBase& mainDatabase, platform::Runtime& runtime)
    : ScreenDefault(guiManager, SCREEN_CATEGORIES),
      m_world(std::make_unique<WorldSelector>(globalStage, runtime, guiManager)),
      m_playerProfile(playerProfile),
      m_mainDatabase(mainDatabase),
      m_globalStage(globalStage),
      m_runtime(runtime),
      m_videoFactory(&videoPlayer::VideoPlayerFactory::_getVideo) {
    // The strip knows its cards only as slider items; the casts here and below need each of them
    // to be a WorldItemAbstract.
    m_world->SIGNAL_GO_ON_ITEM.add([this](SliderItemPrototype* card) {
        _selectWorld(static_cast<WorldItemAbstract*>(card)->_worldID, true);
    });
    m_world->SIGNAL_ITEM_CLICK.add(
        [this](SliderItemPrototype* card) { o_clickOnWorld(*static_cast<WorldItemAbstract*>(card)); });
    m_relays += relay(m_world->SIGNAL_BUY_WORLD, SIGNAL_WORLD_BUY);
    _setBackButton(backID);
}

ScreenWorldSelector::~ScreenWorldSelector() {
    *m_alive = false;
    // Moved out and detached before _dispose, because disposing can report the end of the video,
    // and that handler would start a timer for a screen being destroyed.
    if (m_videoPlayerFullScreen) {
        auto player = std::move(m_videoPlayerFullScreen);
        player->_signalVideoCompleted.removeAll();
        player->_dispose();
    }
    m_world->_deativated();
}

void ScreenWorldSelector::_addWorldItem(const std::string& worldId, const std::string& screenID,
                                        const std::string& iconID, const std::string& type) {
    m_world->_addWorldItem(worldId, screenID, iconID, type);
}

void ScreenWorldSelector::_setWorldItemStatus(const std::string& worldId, const std::string& status) {
    m_world->_setWorldItemStatus(worldId, status);
}

void ScreenWorldSelector::_setStarsOnWorld(const std::string& worldId, std::int32_t playerStars,
                                           std::int32_t maximumStars) {
    m_world->_setStarsOnWorld(worldId, playerStars, maximumStars);
}

void ScreenWorldSelector::_setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime) {
    m_world->_setLockTime(worldId, lockType, expirationTime);
}

void ScreenWorldSelector::_setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                                 std::int32_t maximumGoldFishies) {
    m_world->_setGoldFieshesOnWorld(worldId, playerGoldFishes, maximumGoldFishies);
}

void ScreenWorldSelector::_setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed,
                                            std::int32_t totalLevels) {
    m_world->_setLevelsOnWorld(worldId, playerLevelsPlayed, totalLevels);
}

void ScreenWorldSelector::_init() { m_world->_init(); }

void ScreenWorldSelector::_selectWorld(const std::string& worldId, bool animateOn) {
    // The old highlight goes first, whichever world is chosen next.
    if (m_lastSelected) m_world->_unselectWithHighlight(*m_lastSelected);
    m_world->_selectWorld(worldId, animateOn);
    const auto last = m_playerProfile._getPlayerLastReadyToBuyLevel();
    // Only the world that contains the player's last ready level is highlighted. For another
    // world, or when the profile has no such level, the strip still moves there, but
    // m_lastSelected keeps its earlier value.
    if (last && worldId == loaders::MainDataBase::_getParentIdbyById(*last)) {
        m_lastSelected = worldId;
        m_world->_selectWithHighlight(worldId);
    }
}

void ScreenWorldSelector::o_clickOnWorld(WorldItemAbstract& card) {
    if (card._getType() != WorldItemAbstract::TYPE_PLAYEABLE) return;
    // Read from the profile, not from the card, so stored progress decides whether the world
    // opens.
    const std::string status = m_playerProfile._getWorldStatus(card._worldID);
    if (status == WorldItemAbstract::READY_TO_PLAY && card._worldID == VIDEO_WORLD &&
        !m_playerProfile._getWorldVideoPlayed(card._worldID)) {
        // Stored first: the video is shown once, even if the run ends during it.
        m_playerProfile._setWorldVideoPlayed(card._worldID, true);
        m_playerProfile._saveImmediately();
        _showVideo(card);
        return;
    }
    _clickOnWorldProcess(card);
}

// Reached directly from a tap or from the timer after the video, so type and status are checked
// here again.
void ScreenWorldSelector::_clickOnWorldProcess(WorldItemAbstract& card) {
    if (card._getType() != WorldItemAbstract::TYPE_PLAYEABLE) return;
    const std::string status = m_playerProfile._getWorldStatus(card._worldID);
    // A card with another status, such as a locked one, does not change the screen but is still
    // reported below.
    if (status == WorldItemAbstract::COMPLETED || status == WorldItemAbstract::READY_TO_PLAY) {
        o_changeScreen(card._screenID);
        soundEngine::SoundModel::_playSoundFromFactoryID(soundEngine::SoundFactory::SUPERWEAPON_UNLOCKED);
    }
    // Carries the status stored in the card, which is what _setStatus last gave it, not the
    // profile value tested above.
    SIGNAL_WORLD_ITEM_CLICK.dispatch(card._getType(), card._getStatus());
}

void ScreenWorldSelector::_showVideo(WorldItemAbstract& card) {
    // An earlier player is silenced before it is disposed of, so its end cannot open the earlier
    // card's world.
    if (m_videoPlayerFullScreen) {
        auto old = std::move(m_videoPlayerFullScreen);
        old->_signalVideoCompleted.removeAll();
        old->_dispose();
    }
    m_videoPlayerFullScreen = m_videoFactory(m_globalStage._getStage());
    // Without a player the world opens at once. When called from o_clickOnWorld the video already
    // counts as played, so the next tap does not try it again.
    if (!m_videoPlayerFullScreen) {
        platform::debugLog("video", "no story video player; the world opens without it");
        SIGNAL_PLAY_VIDEO.dispatch(false);
        _clickOnWorldProcess(card);
        return;
    }
    // Used again after the video and the delay, so the card must live as long as the screen.
    WorldItemAbstract* opened = &card;
    m_videoPlayerFullScreen->_signalVideoStart.add([this] { SIGNAL_PLAY_VIDEO.dispatch(true); });
    m_videoPlayerFullScreen->_signalVideoCompleted.add([this, opened] {
        SIGNAL_PLAY_VIDEO.dispatch(false);
        // Forgotten now, destroyed with the timer: it may end from within
        // one of its own calls.
        std::shared_ptr<videoPlayer::IVideoPlayerFullScreen> ended(std::move(m_videoPlayerFullScreen));
        // A weak copy does not keep the flag alive. Once the screen and its m_alive are gone it
        // has expired, and the timer returns before it touches this or opened.
        std::weak_ptr<bool> alive = m_alive;
        m_runtime.setTimeout(OPEN_AFTER_VIDEO_MS, [this, opened, ended, alive] {
            if (alive.expired()) return;
            _clickOnWorldProcess(*opened);
        });
    });
    // Both handlers are connected before playback starts, so a report made during _playVideo is
    // heard too. A profile without a sound mode counts as not muted and passes 1.
    const auto mode = m_playerProfile._getSoundModel();
    m_videoPlayerFullScreen->_playVideo(mode && *mode == "mute" ? 0 : 1);
}

bool ScreenWorldSelector::_endVideo() {
    if (!m_videoPlayerFullScreen) return false;
    // Its end report takes the player over; it lives on until the world opens.
    m_videoPlayerFullScreen->_dispose();
    return true;
}

void ScreenWorldSelector::_activate() {
    m_world->_activated();
    ScreenDefault::_activate();
}

void ScreenWorldSelector::_deactivate() {
    m_world->_deativated();
    ScreenDefault::_deactivate();
}

void ScreenWorldSelector::_update() {
    m_world->_update();
    ScreenDefault::_update();
}

}  // namespace morvi::mainMenu
