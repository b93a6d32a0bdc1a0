#pragma once
// The table of the twelve trainings: four categories, each a chain of three
// worked through in order. Lookups walk the categories and each chain in table
// order; the first match decides.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playerProfile/GAchDefinition.h"

namespace morvi::playerProfile {

class GlobalAchievements {
public:
    using Definition = std::shared_ptr<const GAchDefinition>;
    using Chain = std::vector<Definition>;

    static inline const std::string MEMORY_1 = "MEMORY_1";
    static inline const std::string MEMORY_2 = "MEMORY_2";
    static inline const std::string MEMORY_3 = "MEMORY_3";
    static inline const std::string MEMORY_LIST_1 = "MEMORY_LIST_1";
    static inline const std::string MEMORY_LIST_2 = "MEMORY_LIST_2";
    static inline const std::string MEMORY_LIST_3 = "MEMORY_LIST_3";
    static inline const std::string LOGIC_1 = "LOGIC_1";
    static inline const std::string LOGIC_2 = "LOGIC_2";
    static inline const std::string LOGIC_3 = "LOGIC_3";
    static inline const std::string LOGIC_LIST_1 = "LOGIC_LIST_1";
    static inline const std::string LOGIC_LIST_2 = "LOGIC_LIST_2";
    static inline const std::string LOGIC_LIST_3 = "LOGIC_LIST_3";

    static inline const std::string CATEGORY_MEMORY = "CATEGORY_MEMORY";
    static inline const std::string CATEGORY_MEMORY_LIST = "CATEGORY_MEMORY_LIST";
    static inline const std::string CATEGORY_LOGIC = "CATEGORY_LOGIC";
    static inline const std::string CATEGORY_LOGIC_LIST = "CATEGORY_LOGIC_LIST";
    static inline const std::string CATEGORY_UNDEFINED = "undefined";
    static inline const std::string ACHIEVEMENT_DONE = "ACHIEVEMENT_DONE";

    GlobalAchievements();

    // CATEGORY_UNDEFINED for an id not in the table.
    std::string _getAchievementCategory(const std::string& achievementId) const;
    // Chain order; empty for a category without trainings.
    std::vector<std::string> _getAchievementsIdsByCategory(const std::string& categoryId) const;
    // The table's own chain; null for a category without trainings.
    const Chain* _getAchievementsDefinitionsByCategory(const std::string& categoryId) const;
    // The counter or sprint-counter it is; null for an id not in the table.
    Definition _getAchievementsDefinitionsById(const std::string& achievementId) const;
    // None for the last of a chain and for an id not in the table.
    std::optional<std::string> _getNextAchievements(const std::string& achievementId) const;

private:
    std::vector<Chain> m_categories;
};

}  // namespace morvi::playerProfile
