/*
 * Turns clicks in the window, video events and a call per frame into changes of the bottom line,
 * the dialogs and the player's gold. A click on a training puts its id into m_selected, and INFO
 * and TAKE work on that id. TAKE copies it to m_pendingShare, where it waits until the video
 * completes, another requester asks for a video, or _update finds the window closed. Gold is paid
 * in o_videoCompleted alone, which then marks the training as shared in the rules.
 */
#include "achievements/GlobalAchievementsPopUpMediator.h"

#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpNoAdsAvaible.h"

namespace morvi::achievements {

using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;

GlobalAchievementsPopUpMediator::GlobalAchievementsPopUpMediator(PopUpGlobalAchievements& window,
                                                                 PopUpGAchBasicInfo& basicInfo,
                                                                 PopUpGAchSprintInfo& sprintInfo,
                                                                 GlobalAchievementsMediator& rules,
                                                                 interfaces::IRewardedVideo* rewardedVideo)
    : m_window(window), m_basicInfo(basicInfo), m_sprintInfo(sprintInfo), m_rules(rules), m_rewardedVideo(rewardedVideo) {
    m_selectSlot = m_window.SIGNAL_CLICK_ON_ACHIEVEMENTS.connect([this](const std::string& id) { o_select(id); });
    m_infoSlot = m_window.SIGNAL_CLICK_MORE_INFO.connect([this] { o_info(); });
    m_shareSlot = m_window.SIGNAL_CLICK_SHARE.connect([this] { o_share(); });
    if (m_rewardedVideo) {
        m_readySlot = m_rewardedVideo->_signalVideoReady().connect([this] {
            // A ready signal may come when nobody has pressed TAKE, so it plays a video only for a
            // waiting payment. Clearing the flag first keeps one TAKE to one video.
            if (!m_showWhenReady || !m_pendingShare) return;
            m_showWhenReady = false;
            m_rewardedVideo->_showVideo(this);
        });
        m_completedSlot = m_rewardedVideo->_signalVideoCompleted().connect([this] { o_videoCompleted(); });
        // Another feature's video pays that feature, not a training.
        m_requestedSlot = m_rewardedVideo->_signalVideoRequested().connect([this](const void* requester) {
            if (requester != this) o_cancelShare();
        });
    }
}

void GlobalAchievementsPopUpMediator::o_select(const std::string& id) {
    // Remembered before the checks, so INFO and TAKE follow the click even when the bottom line is
    // left as it was.
    m_selected = id;
    if (!m_enabled) return;
    const GAchStatus* status = m_rules._getAchievemetnStatus(id);
    if (!status) return;
    GAchBottomLine& line = m_window._getGAchBottomLine();
    if (status->_state == GAchStatus::STATE_LOCK) {
        line._setLayoutCompletePrevius();
        return;
    }
    const bool completed = status->_state == GAchStatus::STATE_COMPLETED;
    line._setLayoutInfo();
    if (completed) line._setLayoutInfoCompleted();
    const auto definition = m_rules._getGlobalAchievement()._getAchievementsDefinitionsById(id);
    const std::int32_t bonus = definition ? definition->_shareBonus : 0;
    // Tested before completed, because a shared training is completed as well and would otherwise
    // offer its bonus again.
    if (status->_shared) {
        line._buttonShareCompleted();
    } else if (completed) {
        line._buttonShareActive();
        line._buttonShareValue(bonus);
    } else {
        line._buttonShareLocked();
        line._buttonShareValue(bonus);
    }
    localisation::Localization::_mapAndUpdateBasic(line._getTextInfo(), INFO_KEY + id);
}

void GlobalAchievementsPopUpMediator::o_info() {
    if (!m_selected) return;
    const std::string category = m_rules._getGlobalAchievement()._getAchievementCategory(*m_selected);
    const GAchStatus* status = m_rules._getAchievemetnStatus(*m_selected);
    IGAchMediator* model = m_rules._getAchievementModel(*m_selected);
    if (!status || !model) return;
    // Passed to the dialogs beside the model, because the model counts for the category's current
    // training, which need not be the selected one.
    const bool completed = status->_state == GAchStatus::STATE_COMPLETED;
    if (category == GlobalAchievements::CATEGORY_MEMORY || category == GlobalAchievements::CATEGORY_LOGIC) {
        m_basicInfo._activate(true);
        m_basicInfo._setInfo(completed, *model, *m_selected);
    } else if (category == GlobalAchievements::CATEGORY_MEMORY_LIST ||
               category == GlobalAchievements::CATEGORY_LOGIC_LIST) {
        m_sprintInfo._activate(true);
        m_sprintInfo._setInfo(completed, *model, *m_selected);
    }
}

void GlobalAchievementsPopUpMediator::o_share() {
    if (!m_selected) return;
    if (!m_online) {
        popUp::PopUpGoOnlineCollectAdds::Activate();
        return;
    }
    // One payment waits at a time, for the training the player pressed TAKE on.
    m_pendingShare = m_selected;
    // With a service but no ready video the notice opens and the TAKE keeps waiting:
    // m_showWhenReady lets the ready slot play the video once it arrives. If a video is ready now,
    // the flag is dropped before the show, so a later ready signal does not start a second one.
    if (!m_rewardedVideo || !m_rewardedVideo->_isVideoReady()) popUp::PopUpNoAdsAvaible::Activate();
    if (!m_rewardedVideo) return;
    m_showWhenReady = true;
    if (m_rewardedVideo->_isVideoReady()) {
        m_showWhenReady = false;
        m_rewardedVideo->_showVideo(this);
    }
}

void GlobalAchievementsPopUpMediator::o_videoCompleted() {
    if (!m_pendingShare) return;
    // Copied because o_cancelShare empties m_pendingShare. Clearing that before paying also means
    // a repeated completed signal finds nothing to pay for.
    const std::string id = *m_pendingShare;
    o_cancelShare();
    // Paid once, and only for a completed training not shared yet.
    const GAchStatus* status = m_rules._getAchievemetnStatus(id);
    if (!status || status->_state != GAchStatus::STATE_COMPLETED || status->_shared) return;
    const auto definition = m_rules._getGlobalAchievement()._getAchievementsDefinitionsById(id);
    // The player may have selected another training while the video ran, and that one's button
    // must not change.
    if (m_selected == id) m_window._getGAchBottomLine()._buttonShareCompleted();
    if (definition) playerProfile::GoldLogic::_addGold(definition->_shareBonus);
    // Sets the shared flag that the check above tests, so a later video for the same training pays
    // nothing.
    m_rules._achievementShared(id);
}

void GlobalAchievementsPopUpMediator::o_cancelShare() {
    m_pendingShare.reset();
    m_showWhenReady = false;
}

void GlobalAchievementsPopUpMediator::o_resetBottomView() {
    m_window._unselectItem();
    GAchBottomLine& line = m_window._getGAchBottomLine();
    if (m_enabled) line._setLayoutAchievementSelect();
    else line._setLayoutAchievementLock();
}

// Changes the bottom line at once; the list of trainings follows at the next _redraw.
void GlobalAchievementsPopUpMediator::_achievementsEnabled(bool enabled) {
    m_enabled = enabled;
    o_resetBottomView();
}

void GlobalAchievementsPopUpMediator::_redraw() {
    o_resetBottomView();
    if (m_enabled) {
        m_window._setGAchievmentStatus(&m_rules._getGAchievementStatuses());
        m_window._redraw();
    } else {
        m_window._setGAchievmentStatusLock();
    }
}

// Fills the bottom line as a click would. It belongs after _redraw, which drops the selected item
// and resets that line.
void GlobalAchievementsPopUpMediator::_setLastNewAchievement(const std::string& achievementId) {
    m_window._setLastNewAchievement(achievementId);
    o_select(achievementId);
}

void GlobalAchievementsPopUpMediator::_update() {
    // Closing the window gives up a payment still waiting for its video.
    if (m_pendingShare && !m_window._getActivated()) o_cancelShare();
    if (!m_sprintInfo._getActivated() || !m_selected) return;
    // The counter moves only while the sprint dialog is open with a training selected, and
    // refreshes fall on 0, 40, 80 and so on. It is not reset on closing, so a reopened dialog may
    // wait some frames for the next multiple.
    const std::uint64_t frame = m_refreshFrames++;
    if (frame % SPRINT_REFRESH_FRAMES != 0) return;
    IGAchMediator* model = m_rules._getAchievementModel(*m_selected);
    if (!model) return;
    // Rolls the buckets before the dialog reads them; the other way round it would show the old
    // days until the next refresh.
    model->_refresh();
    m_sprintInfo._refreshInfo(*model, *m_selected);
}

}  // namespace morvi::achievements
