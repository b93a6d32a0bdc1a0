#pragma once
// The trainings' rules: the twelve statuses and the four category models.
// Inactive until the player has completed 30 levels; then every level result
// goes to the four models, a completed training opens the next of its chain,
// and statuses and progress go back into the profile.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achievements/GAchAbstract.h"
#include "achievements/GAchLevelResult.h"
#include "achievements/IGAchMediator.h"
#include "platform/signals/Signal.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/GlobalAchievements.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::achievements {

class GlobalAchievementsMediator {
public:
    static constexpr std::int32_t SHOW_FROM_LEVEL = 30;
    static inline const std::string ACTION_FIRST_TIME_SHOW = "playerActionFirstTimeShowGlobalAchievements";

    // The wall clock is the runtime's (ms since 1970); the profile must outlive the rules.
    GlobalAchievementsMediator(playerProfile::PlayerProfile& profile, GAchAbstract::Clock wallClock);

    // Once, after the controller has subscribed to the three signals.
    void _initAfterEvents();
    // Every level result, won or lost, after the level flow has written it
    // into the profile and raised the level's completion count.
    void _levelCompleted(const std::string& levelID, const std::string& oldAchievements,
                         const std::string& newAchievements, bool buyable, bool victoryCurrent, bool victoryFirstTimes,
                         bool victoryAllTime, const std::optional<std::vector<std::int32_t>>& addGold,
                         bool worldCompleted, bool worldCompletedFirstTime, bool showCollectButton,
                         std::int32_t tryToComleted, std::int32_t completedTimes);
    void _levelCompleted(const GAchLevelResult& result);
    void _achievementShared(const std::string& achievementId);

    const std::vector<playerProfile::GAchStatus>& _getGAchievementStatuses() const { return m_statuses; }
    // Null for an id not in the table.
    const playerProfile::GAchStatus* _getAchievemetnStatus(const std::string& achievementId) const;
    // Chain order.
    std::vector<const playerProfile::GAchStatus*> _getAchievemetStatusesByCategory(const std::string& categoryId) const;
    // The category's training in progress; none when its chain is done.
    std::optional<std::string> _getAchievemetProgressByCategory(const std::string& categoryId) const;
    const playerProfile::GlobalAchievements& _getGlobalAchievement() const { return m_globalAchievements; }
    // The model of the id's category; null for an id not in the table.
    IGAchMediator* _getAchievementModel(const std::string& achievementId) const;
    bool _isActive() const { return m_active; }

    // The trainings became active in this run; true only the very first time ever.
    platform::Signal<bool> SIGNAL_SHOW_ACHIEVEMENTS_BUTTONS;
    // At start, while not active yet.
    platform::Signal<> SIGNAL_HIDE_ACHIEVEMENTS_BUTTONS;
    // A training was completed and its successor opened.
    platform::Signal<const std::string&> SIGNAL_ACHIEVEMENT_COMPLETED;

private:
    void o_readStatuses();
    bool o_activationCheck();
    void o_completed(IGAchMediator& model, const std::string& achievementId);
    void o_setState(const std::string& achievementId, const std::string& state);
    void o_storeProgress(const IGAchMediator& model);
    playerProfile::GAchStatus* o_status(const std::string& achievementId);

    playerProfile::PlayerProfile& m_playerProfile;
    GAchAbstract::Clock m_wallClock;
    bool m_active = false;
    std::vector<playerProfile::GAchStatus> m_statuses;
    playerProfile::GlobalAchievements m_globalAchievements;
    // Logic, logic sprint, memory, memory sprint: the order results are counted in.
    std::vector<std::unique_ptr<IGAchMediator>> m_models;
};

}  // namespace morvi::achievements
