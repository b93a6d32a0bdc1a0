/*
 * Counts qualifying results into time buckets and completes the training when the buckets together
 * reach its target. The bucket list is shared with m_controler, so list and controller must be
 * replaced together. The time is read from m_wallClock whenever a sprint is set, refreshed or
 * counted. Without a definition or controller, the model is inert.
 */
#include "achievements/GAchMemoryList.h"

namespace morvi::achievements {

using playerProfile::GlobalAchievements;

GAchMemoryList::GAchMemoryList(const GlobalAchievements& table, Clock wallClock)
    : GAchAbstract(table, std::move(wallClock)) {}

const std::string& GAchMemoryList::_getCategory() const { return GlobalAchievements::CATEGORY_MEMORY_LIST; }

bool GAchMemoryList::o_counts(const GAchLevelResult& r) const {
    return o_firstWinWithGoldFish(r.victoryFirstTimes, r.newAchievements);
}

std::shared_ptr<const playerProfile::GAchDefinitionSpritCounter> GAchMemoryList::o_definitionOf(
    const std::string& id) const {
    auto definition = std::dynamic_pointer_cast<const playerProfile::GAchDefinitionSpritCounter>(
        m_globalAchievements._getAchievementsDefinitionsById(id));
    // _getCategory is virtual, so a derived sprint accepts its own ids here and refuses this
    // one's.
    if (definition && definition->_category != _getCategory()) return nullptr;
    return definition;
}

void GAchMemoryList::_setNewObjective(const std::string& achievementId) {
    m_list = std::make_shared<GAchSpritCounterModel::List>();
    m_controler.reset();
    m_definition = achievementId == GlobalAchievements::ACHIEVEMENT_DONE ? nullptr : o_definitionOf(achievementId);
    if (!m_definition) return;
    const double now = m_wallClock();
    // The sprint starts with one empty bucket, at the same moment that the controller is given
    // below.
    m_list->emplace_back(0, now);
    m_controler = std::make_unique<DayIncerementControler>(m_definition->_timeInterval, m_definition->_intervals,
                                                           m_list, now);
}

void GAchMemoryList::_setAchievementProgress(const platform::Value& data,
                                             const std::optional<std::string>& achievementId) {
    std::optional<GAchSpritCounterModel::List> buckets = GAchSpritCounterModel::_getList(data);
    m_controler.reset();
    m_definition.reset();
    // Filled even when the chain is done, since _getAchievementProgress dereferences m_list
    // without a check.
    m_list = std::make_shared<GAchSpritCounterModel::List>(buckets ? std::move(*buckets) : GAchSpritCounterModel::List{});
    if (!achievementId) return;  // the chain is done: inert
    // A training in progress whose stored buckets are broken or gone starts
    // its sprint again rather than never counting any more.
    if (m_list->empty()) return _setNewObjective(*achievementId);
    m_definition = o_definitionOf(*achievementId);
    if (!m_definition) return;
    m_controler = std::make_unique<DayIncerementControler>(m_definition->_timeInterval, m_definition->_intervals,
                                                           m_list, m_wallClock());
}

void GAchMemoryList::_refresh() {
    // An increment of 0 passes the current time on without counting a result.
    if (m_controler) m_controler->_incerementDayCounter(m_wallClock(), 0);
}

void GAchMemoryList::_levelCompleted(const GAchLevelResult& result) {
    if (!m_definition || !m_controler || !o_counts(result)) return;
    // Before the sum: the new result reaches m_list only through the controller.
    m_controler->_incerementDayCounter(m_wallClock(), 1);
    std::int64_t sum = 0;
    for (const GAchSpritCounterModel& bucket : *m_list) sum += bucket._count;
    // Buckets of 2, 0 and 3 complete a target of 5; no single bucket has to reach it.
    if (sum >= m_definition->_count) {
        // Copied, since a listener may call _setNewObjective and so replace m_definition during
        // the dispatch.
        const std::string id = m_definition->_achievementId;
        SIGNAL_ACHIEVEMENT_COMPLETED.dispatch(id);
    }
}

}  // namespace morvi::achievements
