/*
 * Counts qualifying level results towards one training and signals when its target is reached. A
 * training arrives either fresh through _setNewObjective or with stored progress through
 * _setAchievementProgress; both look its definition up in o_define. Without a definition, results
 * are ignored.
 */
#include "achievements/GAchMemory.h"

namespace morvi::achievements {

using playerProfile::GlobalAchievements;

GAchMemory::GAchMemory(const GlobalAchievements& table, Clock wallClock) : GAchAbstract(table, std::move(wallClock)) {}

const std::string& GAchMemory::_getCategory() const { return GlobalAchievements::CATEGORY_MEMORY; }

bool GAchMemory::o_counts(const GAchLevelResult& r) const {
    return o_firstWinWithGoldFish(r.victoryFirstTimes, r.newAchievements);
}

void GAchMemory::o_define(const std::optional<std::string>& achievementId) {
    m_definition.reset();
    if (!achievementId || *achievementId == GlobalAchievements::ACHIEVEMENT_DONE) return;
    // The cast gives null for a definition of another kind, which leaves the model inert.
    m_definition = std::dynamic_pointer_cast<const playerProfile::GAchDefinitionCounter>(
        m_globalAchievements._getAchievementsDefinitionsById(*achievementId));
    // Another category's id is no training of this one.
    if (m_definition && m_definition->_category != _getCategory()) m_definition.reset();
}

void GAchMemory::_setNewObjective(const std::string& achievementId) {
    m_count = 0;
    m_progress = GAchCounterModel(0);
    o_define(achievementId);
}

void GAchMemory::_setAchievementProgress(const platform::Value& data, const std::optional<std::string>& achievementId) {
    m_count = GAchCounterModel::_getGAchCounterModel(data)._count;
    m_progress = GAchCounterModel(m_count);
    o_define(achievementId);
}

void GAchMemory::_levelCompleted(const GAchLevelResult& result) {
    if (!m_definition || !o_counts(result)) return;
    ++m_count;
    m_progress._count = m_count;
    // Checked only after a counted result, so progress restored at or above the target completes
    // on the next one.
    if (m_count >= m_definition->_count) {
        // A copy, because a listener may call _setNewObjective, which resets m_definition while
        // the id is still in use.
        const std::string id = m_definition->_achievementId;
        // Last: the completion gives this model its next training.
        SIGNAL_ACHIEVEMENT_COMPLETED.dispatch(id);
    }
}

}  // namespace morvi::achievements
