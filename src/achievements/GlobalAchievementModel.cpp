/*
 * Keeps the last completed training both in memory and in the profile, and signals when its
 * lighting starts and ends. A completion stores it as not showed, _achievementCheck stores it
 * again as showed, and _initAfterEvents lights it again only if it was not showed.
 */
#include "achievements/GlobalAchievementModel.h"

#include "playerProfile/GAchModelProfile.h"
#include "playerProfile/GlobalAchievements.h"

namespace morvi::achievements {

GlobalAchievementModel::GlobalAchievementModel(playerProfile::PlayerProfile& profile) : m_playerProfile(profile) {}

void GlobalAchievementModel::_initAfterEvents() {
    const platform::Value* stored = m_playerProfile._getCustomObject(PROFILE_KEY);
    // A missing or broken marker reads as nothing new; an id that is no
    // training is nothing to celebrate either.
    if (!stored) return;
    const playerProfile::GAchModelProfile marker = playerProfile::GAchModelProfile::_getGAchModelProfile(*stored);
    const std::string id = marker._achievementId.value_or("");
    if (id.empty() || marker._showed) return;
    if (playerProfile::GlobalAchievements()._getAchievementCategory(id) ==
        playerProfile::GlobalAchievements::CATEGORY_UNDEFINED)
        return;
    // Set before the dispatch, so listeners can read _getLastAchievement and a later check ends
    // the right training.
    m_lastAchievement = id;
    SIGNAL_START_LIGHTING.dispatch(id);
}

void GlobalAchievementModel::_setNewAchievement(const std::string& achievementId) {
    m_lastAchievement = achievementId;
    o_store(achievementId, false);
    SIGNAL_START_LIGHTING.dispatch(achievementId);
}

void GlobalAchievementModel::_achievementCheck() {
    o_store(m_lastAchievement, true);
    // With no id there is nothing lit to end, though the marker above is still written.
    if (!m_lastAchievement.empty()) SIGNAL_END_LIGHTING.dispatch(m_lastAchievement);
}

void GlobalAchievementModel::o_store(const std::string& achievementId, bool showed) {
    m_playerProfile._addCustomObject(PROFILE_KEY, playerProfile::GAchModelProfile(achievementId, showed).toValue());
}

}  // namespace morvi::achievements
