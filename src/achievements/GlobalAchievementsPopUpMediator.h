#pragma once
// Connects the trainings window with the rules and the two info dialogs: it
// fills the bottom line for the selected training, opens the right info
// dialog on INFO, keeps the sprint dialog current, shows everything locked
// until the trainings are active, and pays a completed training's share
// bonus once after a rewarded video.

#include <cstdint>
#include <optional>
#include <string>

#include "achievements/GlobalAchievementsMediator.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "achievements/PopUpGAchSprintInfo.h"
#include "achievements/PopUpGlobalAchievements.h"
#include "interfaces/IConectionStatus.h"
#include "interfaces/IRewardedVideo.h"

namespace morvi::achievements {

class GlobalAchievementsPopUpMediator : public interfaces::IConectionStatus {
public:
    static constexpr std::uint64_t SPRINT_REFRESH_FRAMES = 40;
    static inline const std::string INFO_KEY = "#GLOBAL_ACHIEVEMENTS_INFO_";

    // All of them must outlive the mediator; without a video service a TAKE
    // opens the no-video notice.
    GlobalAchievementsPopUpMediator(PopUpGlobalAchievements& window, PopUpGAchBasicInfo& basicInfo,
                                    PopUpGAchSprintInfo& sprintInfo, GlobalAchievementsMediator& rules,
                                    interfaces::IRewardedVideo* rewardedVideo);
    GlobalAchievementsPopUpMediator(const GlobalAchievementsPopUpMediator&) = delete;
    GlobalAchievementsPopUpMediator& operator=(const GlobalAchievementsPopUpMediator&) = delete;

    void _setConectionStatus(bool online) override { m_online = online; }
    void _achievementsEnabled(bool enabled);
    // Just before the controller opens the window.
    void _redraw();
    void _setLastNewAchievement(const std::string& achievementId);
    // Every frame, also while the window is closed.
    void _update();

    const std::optional<std::string>& _getSelected() const { return m_selected; }
    // The training a watched video will pay for, if one is waiting.
    const std::optional<std::string>& _getPendingShare() const { return m_pendingShare; }

private:
    void o_select(const std::string& achievementId);
    void o_info();
    void o_share();
    void o_videoCompleted();
    void o_cancelShare();
    void o_resetBottomView();

    PopUpGlobalAchievements& m_window;
    PopUpGAchBasicInfo& m_basicInfo;
    PopUpGAchSprintInfo& m_sprintInfo;
    GlobalAchievementsMediator& m_rules;
    interfaces::IRewardedVideo* m_rewardedVideo;
    std::optional<std::string> m_selected;
    bool m_enabled = false;
    bool m_online = false;
    std::uint64_t m_refreshFrames = 0;
    std::optional<std::string> m_pendingShare;
    bool m_showWhenReady = false;
    platform::Connection m_readySlot, m_completedSlot, m_requestedSlot;
    platform::Connection m_selectSlot, m_infoSlot, m_shareSlot;
};

}  // namespace morvi::achievements
