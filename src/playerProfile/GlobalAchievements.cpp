/*
 * Builds the table of trainings once, in the constructor, and answers every lookup by scanning it.
 * Each inner chain holds one category in the order its trainings follow each other. Lookups by id
 * first find the category, then search within it, so both the grouping and the order carry
 * meaning.
 */
#include "playerProfile/GlobalAchievements.h"

#include "playerProfile/GAchDefinitionCounter.h"
#include "playerProfile/GAchDefinitionSpritCounter.h"

namespace morvi::playerProfile {

namespace {
// 24 * 60 * 60 * 1000, which still fits a signed 32-bit number.
constexpr std::int32_t kDay = 86400000;  // ms
}

GlobalAchievements::GlobalAchievements() {
    auto counter = [](const std::string& id, const std::string& category, std::int32_t bonus, std::int32_t count) {
        return std::make_shared<const GAchDefinitionCounter>(id, category, bonus, count);
    };
    auto sprint = [](const std::string& id, const std::string& category, std::int32_t bonus, std::int32_t count,
                     std::int32_t intervals) {
        return std::make_shared<const GAchDefinitionSpritCounter>(id, category, bonus, count, kDay, intervals);
    };
    // The numbers are the share bonus, the count and, for sprints, the intervals: MEMORY_LIST_1
    // pays 50 and asks for a count of 20 in each of 2 one-day intervals.
    m_categories = {
        {counter(MEMORY_1, CATEGORY_MEMORY, 50, 15), counter(MEMORY_2, CATEGORY_MEMORY, 100, 30),
         counter(MEMORY_3, CATEGORY_MEMORY, 150, 60)},
        {sprint(MEMORY_LIST_1, CATEGORY_MEMORY_LIST, 50, 20, 2), sprint(MEMORY_LIST_2, CATEGORY_MEMORY_LIST, 100, 25, 3),
         sprint(MEMORY_LIST_3, CATEGORY_MEMORY_LIST, 150, 45, 4)},
        {counter(LOGIC_1, CATEGORY_LOGIC, 50, 10), counter(LOGIC_2, CATEGORY_LOGIC, 100, 15),
         counter(LOGIC_3, CATEGORY_LOGIC, 150, 30)},
        {sprint(LOGIC_LIST_1, CATEGORY_LOGIC_LIST, 50, 15, 2), sprint(LOGIC_LIST_2, CATEGORY_LOGIC_LIST, 100, 20, 3),
         sprint(LOGIC_LIST_3, CATEGORY_LOGIC_LIST, 150, 30, 4)},
    };
}

std::string GlobalAchievements::_getAchievementCategory(const std::string& achievementId) const {
    for (const Chain& chain : m_categories)
        for (const Definition& d : chain)
            if (d->_achievementId == achievementId) return d->_category;
    return CATEGORY_UNDEFINED;
}

std::vector<std::string> GlobalAchievements::_getAchievementsIdsByCategory(const std::string& categoryId) const {
    std::vector<std::string> ids;
    for (const Chain& chain : m_categories)
        for (const Definition& d : chain)
            if (d->_category == categoryId) ids.push_back(d->_achievementId);
    return ids;
}

// Returns the first chain with a match, which is the whole category only while no category is
// spread over several chains. The pointer leads into this object's table and must not outlive it.
const GlobalAchievements::Chain* GlobalAchievements::_getAchievementsDefinitionsByCategory(
    const std::string& categoryId) const {
    for (const Chain& chain : m_categories)
        for (const Definition& d : chain)
            if (d->_category == categoryId) return &chain;
    return nullptr;
}

// An unknown id ends in a null result, so callers must check before use.
GlobalAchievements::Definition GlobalAchievements::_getAchievementsDefinitionsById(
    const std::string& achievementId) const {
    const Chain* chain = _getAchievementsDefinitionsByCategory(_getAchievementCategory(achievementId));
    if (!chain) return nullptr;
    for (const Definition& d : *chain)
        if (d->_achievementId == achievementId) return d;
    return nullptr;
}

// The last id has no successor: MEMORY_1 gives MEMORY_2, MEMORY_3 gives none. Writing i + 1 <
// size, not i < size - 1, keeps an empty list from wrapping around.
std::optional<std::string> GlobalAchievements::_getNextAchievements(const std::string& achievementId) const {
    const std::vector<std::string> ids = _getAchievementsIdsByCategory(_getAchievementCategory(achievementId));
    for (std::size_t i = 0; i + 1 < ids.size(); ++i)
        if (ids[i] == achievementId) return ids[i + 1];
    return std::nullopt;
}

}  // namespace morvi::playerProfile
