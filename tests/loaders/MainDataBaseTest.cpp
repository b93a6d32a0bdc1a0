// Ids of the level tree both ways, and the navigation between levels and worlds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "loaders/MainDataBase.h"
#include "support/LevelTreeFixture.h"

using namespace morvi::loaders;
using morvi::testsupport::LevelTreeFixture;

namespace {

// Only the file name is set, since the ids checked here come from a level's place in the tree.
std::shared_ptr<LevelDef> level(const std::string& name) {
    auto definition = std::make_shared<LevelDef>();
    definition->_fileName = name;
    return definition;
}

// Category "tarsk" of type 1: world 0 holds groups of 2 and 1 levels (and a
// plain level, which such a category ignores); world 1 holds one empty group.
CategoryList groupedTree() {
    auto category = std::make_shared<CategoryDef>();
    category->_type = CategoryDef::TYPE_TARSK;
    category->_categoryID = "tarsk";
    auto world0 = std::make_shared<WorldDef>();
    // Both groups get the same lives on purpose, so only their position tells them apart.
    for (int lives : {3, 3}) {
        auto group = std::make_shared<GroupLevelsDef>();
        group->_life = lives;
        world0->_group.push_back(group);
    }
    world0->_group[0]->_levels = {level("g0a"), level("g0b")};
    world0->_group[1]->_levels = {level("g1a")};
    world0->_levels = {level("plain")};
    auto world1 = std::make_shared<WorldDef>();
    world1->_group.push_back(std::make_shared<GroupLevelsDef>());
    category->_worlds = {world0, world1};
    return {category};
}

std::string idOf(const MainDataBase& db, const std::shared_ptr<const morvi::platform::IExternalizable>& d) {
    return db._getID(d).value_or("<none>");
}

}  // namespace

TEST(MainDataBase, ShippedShapeHasAnIdForEveryWorldAndLevel) {
    const MainDataBase db(LevelTreeFixture::build());
    const auto& category = db._categoriesDef.at(0);
    EXPECT_EQ(idOf(db, category), "classic");
    EXPECT_EQ(db._getObject("classic"), category);
    ASSERT_EQ(category->_worlds.size(), 7u);
    for (std::size_t w = 0; w < category->_worlds.size(); ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        const std::string worldId = "classic/world_" + std::to_string(w);
        const auto& world = category->_worlds[w];
        EXPECT_EQ(idOf(db, world), worldId);
        EXPECT_EQ(db._getObject(worldId), world);
        // The table is read for worlds 0 to 5 only; world 6, the last, is expected to have no
        // levels.
        const std::size_t count = w < 6 ? static_cast<std::size_t>(LevelTreeFixture::LEVELS_PER_WORLD[w]) : 0;
        ASSERT_EQ(world->_levels.size(), count);
        for (std::size_t j = 0; j < count; ++j) {
            const std::string levelId = worldId + "/level_" + std::to_string(j);
            ASSERT_EQ(idOf(db, world->_levels[j]), levelId);
            ASSERT_EQ(db._getObject(levelId), world->_levels[j]);
            ASSERT_EQ(db._getParentObjectbyObject(world->_levels[j]), world);
        }
        // The index equal to the count is the first one past the end. For the empty world 6 that
        // is already level_0.
        EXPECT_EQ(db._getObject(worldId + "/level_" + std::to_string(count)), nullptr);
        EXPECT_EQ(db._getCategoryType(worldId), 0);
    }
    EXPECT_EQ(db._getObject("classic/world_7"), nullptr);
}

TEST(MainDataBase, NextLevelWalksAWorldAndStopsAtItsEnd) {
    const MainDataBase db(LevelTreeFixture::build());
    // level_29 is the last of world_1, so the walk has to stop there instead of going on to
    // world_2.
    EXPECT_EQ(db._nextLevel("classic/world_1/level_29"), nullptr);
    EXPECT_EQ(idOf(db, db._nextLevel("classic/world_1/level_28")), "classic/world_1/level_29");

    // From the first level, every level of the world once, in order, then none.
    for (std::size_t w = 0; w < 6; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        const std::string worldId = "classic/world_" + std::to_string(w);
        std::string id = worldId + "/level_0";
        int steps = 0;
        while (auto next = db._nextLevel(id)) {
            const std::string nextId = idOf(db, next);
            // The step is counted before the comparison: the first move from level_0 must give
            // level_1.
            ASSERT_EQ(nextId, worldId + "/level_" + std::to_string(++steps));
            id = nextId;
        }
        // steps counts the moves, so the starting level is added to get the number of levels.
        EXPECT_EQ(steps + 1, LevelTreeFixture::LEVELS_PER_WORLD[w]);
    }
}

TEST(MainDataBase, WorldWalksEndAtBothEndsAndReachTheComingSoonWorld) {
    const MainDataBase db(LevelTreeFixture::build());
    const auto& worlds = db._categoriesDef[0]->_worlds;
    EXPECT_EQ(db._prevWorld("classic/world_0"), nullptr);
    EXPECT_EQ(db._nextWorld("classic/world_0"), worlds[1]);
    EXPECT_EQ(db._prevWorld("classic/world_3"), worlds[2]);
    EXPECT_EQ(db._nextWorld("classic/world_5"), worlds[6]);
    EXPECT_EQ(worlds[6]->_type, "comingSoon");
    EXPECT_EQ(db._nextWorld("classic/world_6"), nullptr);
    EXPECT_EQ(db._prevWorld("classic/world_6"), worlds[5]);

    // A walk from the last level's world back to the first visits every world once.
    int visited = 1;
    // Each step goes from an object to its id and back to an object, so both lookups are used. The
    // count starts at 1 for world_6, and six moves reach world_0.
    for (auto world = db._prevWorld("classic/world_6"); world; world = db._prevWorld(idOf(db, world))) ++visited;
    EXPECT_EQ(visited, 7);
}

TEST(MainDataBase, ParentsAreTheTextBeforeTheLastSeparator) {
    const MainDataBase db(LevelTreeFixture::build());
    EXPECT_EQ(MainDataBase::_getParentIdbyById("classic/world_0/level_23"), "classic/world_0");
    EXPECT_EQ(MainDataBase::_getParentIdbyById("classic/world_0"), "classic");
    // An id without a separator is a category's and has an empty parent id, for which the last
    // check below expects no object.
    EXPECT_EQ(MainDataBase::_getParentIdbyById("classic"), "");

    const auto& world = db._categoriesDef[0]->_worlds[2];
    EXPECT_EQ(db._getParentIdbyObject(world->_levels[4]), "classic/world_2");
    EXPECT_EQ(db._getParentIdbyObject(world), "classic");
    EXPECT_EQ(db._getParentObjectbyId("classic/world_2/level_4"), world);
    EXPECT_EQ(db._getParentObjectbyObject(world), db._categoriesDef[0]);
    EXPECT_EQ(db._getParentObjectbyId("classic"), nullptr);
}

TEST(MainDataBase, GroupedCategoryIndexesGroupsAndTheirLevelsOnly) {
    const MainDataBase db(groupedTree());
    const auto& world0 = db._categoriesDef[0]->_worlds[0];
    EXPECT_EQ(idOf(db, world0->_group[0]), "tarsk/world_0/group_0");
    EXPECT_EQ(idOf(db, world0->_group[1]), "tarsk/world_0/group_1");  // equal lives, still two groups
    EXPECT_EQ(idOf(db, world0->_group[0]->_levels[1]), "tarsk/world_0/group_0/level_1");
    EXPECT_EQ(idOf(db, world0->_group[1]->_levels[0]), "tarsk/world_0/group_1/level_0");
    EXPECT_EQ(idOf(db, db._categoriesDef[0]->_worlds[1]->_group[0]), "tarsk/world_1/group_0");
    // Such a level is missing in both directions: the object has no id, and the id it would have
    // had finds no object.
    EXPECT_FALSE(db._getID(world0->_levels[0]));  // a plain level of a grouped world
    EXPECT_EQ(db._getObject("tarsk/world_0/level_0"), nullptr);

    // Within this category of type 1, only the id of a level gives 1. The ids of its group and its
    // world give 0, so a 0 does not prove that the category is classic.
    EXPECT_EQ(db._getCategoryType("tarsk/world_0/group_0/level_0"), 1);
    EXPECT_EQ(db._getCategoryType("tarsk/world_0/group_0"), 0);
    EXPECT_EQ(db._getCategoryType("tarsk/world_0"), 0);
    // No next level in a group, though the group holds one.
    EXPECT_EQ(db._nextLevel("tarsk/world_0/group_0/level_0"), nullptr);
    EXPECT_EQ(db._getParentIdbyObject(world0->_group[0]->_levels[0]), "tarsk/world_0/group_0");
    EXPECT_EQ(db._nextWorld("tarsk/world_0"), db._categoriesDef[0]->_worlds[1]);
}

// The category's type decides which list gets ids, whatever the worlds contain. Type 0 gives ids
// to the plain levels and none to the groups, although both are present.
TEST(MainDataBase, OnlyTheListTheCategoryTypeNamesHasIds) {
    CategoryList tree = groupedTree();
    tree[0]->_type = CategoryDef::TYPE_CLASSIC;  // the same worlds, now read as plain
    // A second call builds separate objects, so the new id and type do not change the first
    // category.
    auto other = groupedTree()[0];
    other->_categoryID = "other";
    // A type that is neither classic nor grouped: the category and its worlds still get ids, but
    // their groups and levels do not.
    other->_type = 7;
    tree.push_back(other);
    const MainDataBase db(tree);

    EXPECT_EQ(idOf(db, tree[0]->_worlds[0]->_levels[0]), "tarsk/world_0/level_0");
    EXPECT_FALSE(db._getID(tree[0]->_worlds[0]->_group[0]));
    EXPECT_EQ(idOf(db, other), "other");
    EXPECT_EQ(idOf(db, other->_worlds[1]), "other/world_1");
    EXPECT_FALSE(db._getID(other->_worlds[0]->_group[0]));
    EXPECT_FALSE(db._getID(other->_worlds[0]->_levels[0]));
}

TEST(MainDataBase, ObjectsAndIdsOutsideTheTreeGiveNone) {
    const MainDataBase db(LevelTreeFixture::build());
    const auto stranger = level("stranger");
    EXPECT_FALSE(db._getID(stranger));
    EXPECT_FALSE(db._getID(nullptr));
    EXPECT_FALSE(db._getParentIdbyObject(stranger));
    EXPECT_EQ(db._getParentObjectbyObject(stranger), nullptr);
    // In turn an empty id, an unknown category, a world and a level past the end, and an id with
    // one part too many. Each lookup must give null, not the nearest match.
    for (const char* id : {"", "nothing", "classic/world_9", "classic/world_0/level_99", "classic/world_0/level_0/x"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(db._getObject(id), nullptr);
        EXPECT_EQ(db._nextLevel(id), nullptr);
        EXPECT_EQ(db._prevWorld(id), nullptr);
        EXPECT_EQ(db._nextWorld(id), nullptr);
    }
    // A level id is no world id and the other way round.
    EXPECT_EQ(db._nextWorld("classic/world_0/level_0"), nullptr);
    EXPECT_EQ(db._nextLevel("classic/world_0"), nullptr);
}

// Looking up an id finds the later category, while looking up an object works for both, so two
// different objects answer with the same id.
TEST(MainDataBase, RepeatedCategoryIdLooksUpTheLaterButKeepsBothIds) {
    CategoryList tree = LevelTreeFixture::build();
    const auto first = tree[0];
    // A second build gives the same shape with different objects, which makes it possible to tell
    // which of the two a lookup returned.
    const auto second = LevelTreeFixture::build()[0];
    tree.push_back(second);
    const MainDataBase db(tree);

    EXPECT_EQ(db._getObject("classic"), second);
    EXPECT_EQ(db._getObject("classic/world_0"), second->_worlds[0]);
    EXPECT_EQ(db._getObject("classic/world_2/level_7"), second->_worlds[2]->_levels[7]);
    EXPECT_EQ(idOf(db, first), "classic");
    EXPECT_EQ(idOf(db, second), "classic");
    EXPECT_EQ(idOf(db, first->_worlds[2]->_levels[7]), "classic/world_2/level_7");
    // The database keeps both entries as they are; worlds are merged by position when the sources
    // are read, not here.
    EXPECT_EQ(db._categoriesDef.size(), 2u);
}
