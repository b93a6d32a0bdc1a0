#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/GameCoreHarness.h"
#include "engine/gameLogic/GameSuperWeaponLogic.h"
#include "fonts/RegExpHelper.h"
#include "foundation/Constants.h"
#include "ingame/MediatorShowSolution.h"
#include "ingame/PlayerProgressConst.h"

namespace morvi::ingame::test {
namespace {

// A tutorial level of the shipped tree, and what its tutorial shows: the
// weapon dropped where the hand points (none for the tap hand and the
// solution levels), then the level's steps as the markers show them; where
// the weapon has taken the first step's fish, the player taps what the
// weapon left on its cell.
struct Taught {
    std::string id;
    std::optional<std::int32_t> weapon;
    std::int32_t weaponX = 0, weaponY = 0;
};

TEST(ShippedTutorialLevels, FollowingTheHandOrTheMarkersWins) {
    const Taught levels[] = {
        {"classic/world_0/level_0", {}},  // the hand on (2, 2), the level's only step
        {"classic/world_0/level_1", {}},  // the hand on (4, 2)
        {"classic/world_0/level_23", 15, 3, 3},
        {"classic/world_2/level_0", 16, 4, 4},
        {"classic/world_0/level_18", {}},
        {"classic/world_1/level_8", {}},
        {"classic/world_2/level_5", {}},
    };
    for (const Taught& t : levels) {
        SCOPED_TRACE(t.id);
        const std::string path = std::string(MORVI_LEVELS_DIR) + "/" + t.id + ".xml";
        auto document = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(document->load_file(path.c_str())) << path;
        const auto steps = MediatorShowSolution::_parseBestWay(document->child("level").attribute("bestWay").as_string());
        if (t.id == "classic/world_0/level_0") {
            ASSERT_EQ(steps.front().text, "2,2");
        }
        if (t.id == "classic/world_0/level_1") {
            ASSERT_EQ(steps.front().text, "4,2");
        }

        foundation::Constants::_FISH_SHOT_SPEED =
            PlayerProgressConst::_shotSpeed(fonts::RegExpHelper::_getLevelNumber(t.id), t.id.find("world_0") != std::string::npos);
        engine::test::Game game;
        std::vector<bool> results;
        game.mediator.SIGNAL_LEVEL_COMPLETED.add([&](bool victory, const std::string&) { results.push_back(victory); });
        game.mediator._setLevel(document, t.id);
        if (t.weapon) {
            game.mediator._getGameSuperWeaponLogic()._createSuperWeapon(t.weaponX, t.weaponY, *t.weapon);
            game.settle();
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> taps;
        for (const auto& step : steps) taps.push_back({step.x, step.y});
        if (t.weapon && game.engine()._getEntitiesOnGrid(taps.front().first, taps.front().second).empty())
            taps = {{t.weaponX, t.weaponY}};
        for (const auto& [x, y] : taps) {
            if (!results.empty()) break;
            EXPECT_TRUE(game.tap(x, y)) << x << "," << y;
            game.settle();
        }
        for (int i = 0; i < 200 && results.empty(); ++i) game.mediator._update();
        EXPECT_EQ(results, (std::vector<bool>{true}));
    }
}

}  // namespace
}  // namespace morvi::ingame::test
