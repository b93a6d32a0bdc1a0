#pragma once
// The new-training marker: the last completed training and whether the
// trainings window has been opened since, kept in the profile as
// "globalAchievementModel" so the buttons light up again after a restart
// until the player has looked.

#include <string>

#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::achievements {

class GlobalAchievementModel {
public:
    static inline const std::string PROFILE_KEY = "globalAchievementModel";

    // The profile must outlive the marker.
    explicit GlobalAchievementModel(playerProfile::PlayerProfile& profile);

    // Once at start, after the rules' own start and after the controller subscribed.
    void _initAfterEvents();
    // The rules completed a training.
    void _setNewAchievement(const std::string& achievementId);
    // The trainings window has just been opened.
    void _achievementCheck();

    const std::string& _getLastAchievement() const { return m_lastAchievement; }

    // The buttons start lighting for the training (and the window celebrates it when next opened).
    platform::Signal<const std::string&> SIGNAL_START_LIGHTING;
    platform::Signal<const std::string&> SIGNAL_END_LIGHTING;

private:
    void o_store(const std::string& achievementId, bool showed);

    playerProfile::PlayerProfile& m_playerProfile;
    std::string m_lastAchievement;
};

}  // namespace morvi::achievements
