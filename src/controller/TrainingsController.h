#pragma once
// The trainings as the application runs them: the rules and the new-training
// marker, the window with its two info dialogs and its mediator, and the
// trainings buttons, which all show the same state (locked, lit, new). A
// completed training is also told in a notice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achievements/GlobalAchievementModel.h"
#include "achievements/GlobalAchievementsMediator.h"
#include "achievements/GlobalAchievementsPopUpMediator.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "achievements/PopUpGAchSprintInfo.h"
#include "achievements/PopUpGlobalAchievements.h"
#include "app/AppServices.h"
#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "interfaces/IRewardedVideo.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpNotice.h"

namespace morvi::controller {

class TrainingsController {
public:
    // One trainings button, by what its holder forwards.
    struct Button {
        std::function<void(bool)> visible;
        std::function<void(bool)> lighting;
        std::function<void()> newOne;
    };

    static inline const std::string NOTICE_TEXT = "#GLOBAL_ACHIEVEMENTS";
    static inline const std::string NOTICE_COMPLETED = "#GLOBAL_ACHIEVEMENTS_TITTLE_COMPLETED";

    // Everything must outlive the controller; without a video service a share
    // shows the no-video notice, without a notice a completion tells nothing.
    TrainingsController(playerProfile::PlayerProfile& profile, gui::GUIManager& gui, foundation::IGlobalStage& hub,
                        platform::Runtime& runtime, interfaces::IRewardedVideo* rewardedVideo,
                        popUp::PopUpNotice* notice = nullptr);
    TrainingsController(const app::AppServices& services, interfaces::IRewardedVideo* rewardedVideo,
                        popUp::PopUpNotice* notice = nullptr);
    TrainingsController(const TrainingsController&) = delete;
    TrainingsController& operator=(const TrainingsController&) = delete;

    // Before _initAfterEvents, so that the start's show or hide reaches it.
    void _addButton(Button button);
    // Once: the rules' start, then the marker's.
    void _initAfterEvents();
    // Every level result, after its completion count was raised.
    void _levelCompleted(const std::string& levelID, const std::string& oldAchievements,
                         const std::string& newAchievements, bool buyable, bool victoryCurrent, bool victoryFirstTimes,
                         bool victoryAllTime, const std::optional<std::vector<std::int32_t>>& addGold,
                         bool worldCompleted, bool worldCompletedFirstTime, bool showCollectButton);
    // The text key of a training's name.
    static std::string _titleKey(const std::string& achievementId);
    // A trainings button's tap.
    void _open();
    void _close();
    // Every frame.
    void _update();

    achievements::GlobalAchievementsMediator& _getRules() { return m_rules; }
    achievements::GlobalAchievementModel& _getMarker() { return m_marker; }
    achievements::PopUpGlobalAchievements& _getWindow() { return *m_window; }
    achievements::PopUpGAchBasicInfo& _getBasicInfo() { return *m_basicInfo; }
    achievements::PopUpGAchSprintInfo& _getSprintInfo() { return *m_sprintInfo; }
    achievements::GlobalAchievementsPopUpMediator& _getWindowMediator() { return *m_windowMediator; }

private:
    void o_subscribeRules();
    void o_subscribeMarker();
    void o_subscribeDialogs();
    void o_buttonsVisible(bool visible);
    void o_buttonsLighting(bool on);

    playerProfile::PlayerProfile& m_profile;
    popUp::PopUpNotice* m_notice;
    achievements::GlobalAchievementsMediator m_rules;
    achievements::GlobalAchievementModel m_marker;
    std::unique_ptr<achievements::PopUpGlobalAchievements> m_window;
    std::unique_ptr<achievements::PopUpGAchBasicInfo> m_basicInfo;
    std::unique_ptr<achievements::PopUpGAchSprintInfo> m_sprintInfo;
    std::unique_ptr<achievements::GlobalAchievementsPopUpMediator> m_windowMediator;
    std::vector<Button> m_buttons;
    bool m_litUntilOpened = false;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
