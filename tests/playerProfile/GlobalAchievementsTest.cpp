/*
 * Checks the fixed table of global achievements and the two records that are saved as a Value.
 * GlobalAchievements is built without arguments and asked by id or by category, so each test that
 * needs one makes its own. GAchStatus and GAchModelProfile are checked as round trips: a static
 * converter builds the object from a stored Value, and toValue gives a Value back. The stored
 * input is full, partial or null, which shows where a loaded record differs from a newly
 * constructed one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "playerProfile/GAchDefinitionCounter.h"
#include "playerProfile/GAchDefinitionSpritCounter.h"
#include "playerProfile/GAchModelProfile.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/GlobalAchievements.h"

using morvi::platform::Value;
using namespace morvi::playerProfile;

namespace {
using Ids = std::vector<std::string>;
}

// Each row is looked up twice, by category and by definition, so the two answers cannot drift
// apart unnoticed.
TEST(GlobalAchievements, HoldsTheTwelveTrainingsWithTheirKindAndNumbers) {
    const struct {
        const char* id;
        const char* category;
        int bonus;
        int count;
        int intervals;  // 0: a plain counter
    } table[] = {
        {"MEMORY_1", "CATEGORY_MEMORY", 50, 15, 0},           {"MEMORY_2", "CATEGORY_MEMORY", 100, 30, 0},
        {"MEMORY_3", "CATEGORY_MEMORY", 150, 60, 0},          {"MEMORY_LIST_1", "CATEGORY_MEMORY_LIST", 50, 20, 2},
        {"MEMORY_LIST_2", "CATEGORY_MEMORY_LIST", 100, 25, 3}, {"MEMORY_LIST_3", "CATEGORY_MEMORY_LIST", 150, 45, 4},
        {"LOGIC_1", "CATEGORY_LOGIC", 50, 10, 0},             {"LOGIC_2", "CATEGORY_LOGIC", 100, 15, 0},
        {"LOGIC_3", "CATEGORY_LOGIC", 150, 30, 0},            {"LOGIC_LIST_1", "CATEGORY_LOGIC_LIST", 50, 15, 2},
        {"LOGIC_LIST_2", "CATEGORY_LOGIC_LIST", 100, 20, 3},  {"LOGIC_LIST_3", "CATEGORY_LOGIC_LIST", 150, 30, 4},
    };
    const GlobalAchievements trainings;
    for (const auto& row : table) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(trainings._getAchievementCategory(row.id), row.category);
        const auto def = trainings._getAchievementsDefinitionsById(row.id);
        // Stops the test on a missing row, since the lines below would follow a null pointer.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->_achievementId, row.id);
        EXPECT_EQ(def->_category, row.category);
        EXPECT_EQ(def->_shareBonus, row.bonus);
        // The list trainings pass this cast too: a sprint counter is also a counter, and its
        // _count is checked the same way.
        const auto* counter = dynamic_cast<const GAchDefinitionCounter*>(def.get());
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->_count, row.count);
        const auto* sprint = dynamic_cast<const GAchDefinitionSpritCounter*>(def.get());
        // Fails in both directions. MEMORY_1 has 0 intervals, so its cast must give null;
        // MEMORY_LIST_1 has 2, so its cast must not.
        ASSERT_EQ(sprint != nullptr, row.intervals != 0);
        if (sprint) {
            // Shared by all six sprint rows, so the table needs no column for it.
            EXPECT_EQ(sprint->_timeInterval, 86400000);
            EXPECT_EQ(sprint->_intervals, row.intervals);
        }
    }
    EXPECT_EQ(GlobalAchievements::MEMORY_LIST_2, "MEMORY_LIST_2");
    EXPECT_EQ(GlobalAchievements::CATEGORY_LOGIC_LIST, "CATEGORY_LOGIC_LIST");
    EXPECT_EQ(GlobalAchievements::ACHIEVEMENT_DONE, "ACHIEVEMENT_DONE");
}

TEST(GlobalAchievements, ChainsAndUnknownIds) {
    const GlobalAchievements trainings;
    EXPECT_EQ(trainings._getAchievementsIdsByCategory("CATEGORY_MEMORY_LIST"),
              (Ids{"MEMORY_LIST_1", "MEMORY_LIST_2", "MEMORY_LIST_3"}));
    // The next id stays within its category: LOGIC_2 leads to LOGIC_3, and LOGIC_3 leads nowhere.
    EXPECT_EQ(trainings._getNextAchievements("MEMORY_LIST_1"), std::optional<std::string>("MEMORY_LIST_2"));
    EXPECT_EQ(trainings._getNextAchievements("LOGIC_2"), std::optional<std::string>("LOGIC_3"));
    EXPECT_EQ(trainings._getNextAchievements("LOGIC_3"), std::nullopt);
    // An unknown id answers like the end of a chain, so the result alone does not tell the two
    // apart.
    EXPECT_EQ(trainings._getNextAchievements("LOGIC_9"), std::nullopt);

    // A miss gives a text here, not an empty optional, and the lookups below show that this text
    // is neither a category nor an id.
    EXPECT_EQ(trainings._getAchievementCategory("LOGIC_9"), "undefined");
    EXPECT_EQ(trainings._getAchievementCategory("CATEGORY_LOGIC"), "undefined");
    // The two lookups by category differ on a miss: the ids come as an empty list, the definitions
    // as a null pointer to test before use.
    EXPECT_TRUE(trainings._getAchievementsIdsByCategory("undefined").empty());
    EXPECT_EQ(trainings._getAchievementsDefinitionsByCategory("undefined"), nullptr);
    EXPECT_EQ(trainings._getAchievementsDefinitionsById("undefined"), nullptr);
    EXPECT_EQ(trainings._getAchievementsDefinitionsById(""), nullptr);

    // The table's own list, in chain order, the same each time.
    const auto* logic = trainings._getAchievementsDefinitionsByCategory("CATEGORY_LOGIC");
    ASSERT_NE(logic, nullptr);
    // Compares addresses: both calls point to one list, not to a fresh copy each.
    EXPECT_EQ(logic, trainings._getAchievementsDefinitionsByCategory("CATEGORY_LOGIC"));
    ASSERT_EQ(logic->size(), 3u);
    EXPECT_EQ((*logic)[0]->_achievementId, "LOGIC_1");
    EXPECT_EQ((*logic)[2], trainings._getAchievementsDefinitionsById("LOGIC_3"));
}

TEST(GAchStatus, ConvertsFromTheStoredObjectAndBackToTheSameFourFields) {
    Value stored = Value::map();
    stored["_achievementId"] = "LOGIC_1";
    stored["_categoryId"] = "CATEGORY_LOGIC";
    stored["_state"] = "completed";
    stored["_shared"] = true;
    const GAchStatus status = GAchStatus::_getGAchStatus(stored);
    EXPECT_EQ(status._achievementId, std::optional<std::string>("LOGIC_1"));
    EXPECT_EQ(status._categoryId, std::optional<std::string>("CATEGORY_LOGIC"));
    EXPECT_EQ(status._state, std::optional<std::string>(GAchStatus::STATE_COMPLETED));
    EXPECT_TRUE(status._shared);
    // Compares the whole map, so a dropped, renamed or extra field fails here.
    EXPECT_EQ(status.toValue(), stored);

    // Without a state argument a new status starts locked and not shared.
    const GAchStatus fresh("MEMORY_1", "CATEGORY_MEMORY");
    EXPECT_EQ(fresh._state, std::optional<std::string>("lock"));
    EXPECT_FALSE(fresh._shared);
    EXPECT_EQ(GAchStatus::_getGAchStatus(fresh.toValue()), fresh);
}

// A loaded record does not get the constructor's defaults: without _state it holds none, where the
// two-argument constructor gives "lock".
TEST(GAchStatus, MissingFieldsGiveNoneAndFalseNotTheDefaults) {
    Value stored = Value::map();
    stored["_achievementId"] = "MEMORY_2";
    stored["_categoryId"] = "CATEGORY_MEMORY";
    const GAchStatus status = GAchStatus::_getGAchStatus(stored);
    EXPECT_EQ(status._state, std::nullopt);
    EXPECT_FALSE(status._shared);
    // Stored again, the missing text is null, so it reads back as none.
    EXPECT_TRUE(status.toValue()["_state"].isNull());
    EXPECT_EQ(GAchStatus::_getGAchStatus(status.toValue()), status);

    // A null Value is accepted in place of a map and reads as a record without fields.
    const GAchStatus empty = GAchStatus::_getGAchStatus(Value());
    EXPECT_EQ(empty._achievementId, std::nullopt);
    EXPECT_EQ(empty._categoryId, std::nullopt);
}

TEST(GAchModelProfile, ConvertsBothWays) {
    Value stored = Value::map();
    stored["_achievementId"] = "";
    stored["_showed"] = true;
    const GAchModelProfile model = GAchModelProfile::_getGAchModelProfile(stored);
    // Empty text is a value of its own and must not turn into none.
    EXPECT_EQ(model._achievementId, std::optional<std::string>(""));
    EXPECT_TRUE(model._showed);
    EXPECT_EQ(model.toValue(), stored);

    const GAchModelProfile missing = GAchModelProfile::_getGAchModelProfile(Value::map());
    EXPECT_EQ(missing._achievementId, std::nullopt);
    EXPECT_FALSE(missing._showed);
    EXPECT_FALSE(GAchModelProfile("LOGIC_2")._showed);
}
