/*
 * Builds the whole menu from level definitions and checks its screen registry, the marking of new
 * levels, the building in time slices and the signals it passes on. The menu starts building
 * levels in its constructor and reports ready later from a timer, so the tests step the runtime to
 * get there. Menu owns everything the mediator is given and can make each clock reading advance,
 * which forces the work to spread over several slices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "loaders/MainDataBase.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/data/IllegalOperationError.h"
#include "playerProfile/PlayerProfile.h"
#include "support/LevelTreeFixture.h"

namespace morvi::mainMenu::test {
namespace {

using S = ScreenDefault;

// Worlds of the given level counts in one classic category.
loaders::CategoryList category(const std::vector<int>& levels) {
    auto c = std::make_shared<loaders::CategoryDef>();
    c->_categoryID = "classic";
    // The worlds get no id here; the tests reach them by category and position, as
    // classic/world_0, classic/world_1 and so on. A count of 0 makes a world without levels.
    for (int n : levels) {
        auto w = std::make_shared<loaders::WorldDef>();
        w->_type = "playAble";
        for (int i = 0; i < n; ++i) {
            auto l = std::make_shared<loaders::LevelDef>();
            l->_levelXML = testsupport::LevelTreeFixture::levelXML();
            w->_levels.push_back(l);
        }
        c->_worlds.push_back(w);
    }
    return {c};
}

// The definitions, database and profile are declared before the menu that receives them, so they
// are there when it is built and outlast it.
struct Menu : MenuFixture {
    loaders::CategoryList defs;
    loaders::MainDataBase db;
    playerProfile::PlayerProfile profile{rt};
    std::unique_ptr<MainMenuMediator> menu;
    int ready = 0;

    explicit Menu(loaders::CategoryList d, std::int64_t tick = 0) : defs(d), db(d) {
        // The tick is on only while the constructor runs, so that its clock readings use up slice
        // time. Back at 0, readings made by the test itself cost nothing.
        rt.tick = tick;
        menu = std::make_unique<MainMenuMediator>(defs, db, gui, hub, profile, rt);
        rt.tick = 0;
        // Joined after construction, so ready counts only what is reported later, never a signal
        // sent from inside the constructor.
        menu->SIGNAL_INICIALIZED().add([this] { ++ready; });
    }
    ScreenLevelSelector& selector(const std::string& worldId) {
        // The cast is to a reference, so an id that belongs to another kind of screen throws
        // instead of giving null.
        return dynamic_cast<ScreenLevelSelector&>(menu->_getScreenEngine()._getScreen(worldId));
    }
    // The ids of the world's level buttons, all or the marked ones, and how
    // often its pages were handed over.
    struct Levels {
        std::vector<std::string> all, alerts;
        std::int32_t inits;
        const std::vector<std::string>& _getLevels() const { return all; }
        const std::vector<std::string>& _getAlerts() const { return alerts; }
        std::int32_t _getInits() const { return inits; }
    };
    // A copy of the present state: after more steps it has to be taken again to see levels added
    // since.
    Levels levels(const std::string& worldId) {
        const LevelSelector& s = selector(worldId)._getLevelSelector();
        Levels out{{}, {}, s._getInits()};
        for (const LevelItemContainer* page : s._getContainers())
            for (const LevelItem* item : page->_levels) {
                out.all.push_back(item->_levelID);
                // A level counts as marked once its alert picture exists.
                if (item->_getAlert()) out.alerts.push_back(item->_levelID);
            }
        return out;
    }
};

TEST(MainMenuMediatorTest, EveryRegistryKeyResolvesAndTheMenuStartsHiddenOnTheMainScreen) {
    Menu m(testsupport::LevelTreeFixture::build());
    const ScreenEngine& engine = m.menu->_getScreenEngine();
    for (const std::string& key :
         {S::SCREEN_MAIN_MENU, S::SCREEN_CREDITS, S::SCREEN_EXTRA, S::SCREEN_ARENA, S::SCREEN_PLAY_VIDEO,
          S::SCREEN_CATEGORIES, S::SCREEN_LEADERBOARDS, S::SCREEN_LEVEL_EDITOR, std::string("classic")})
        EXPECT_TRUE(engine._hasScreen(key)) << key;
    for (int w = 0; w < testsupport::LevelTreeFixture::WORLD_COUNT; ++w)
        EXPECT_TRUE(engine._hasScreen("classic/world_" + std::to_string(w))) << w;
    // Building registers the screens and picks the main one as current, but shows nothing yet.
    EXPECT_FALSE(engine._isShowed());
    EXPECT_EQ(*m.menu->_getCurrentScreenId(), S::SCREEN_MAIN_MENU);
    EXPECT_FALSE(m.menu->_getMainMenu()._getGraphics()->active());
    // Progress for an id outside the registry is a programming error.
    EXPECT_THROW(m.menu->_setLevelStatus("classic/world_9/level_0", "COMPLETED", "ach1"),
                 platform::IllegalOperationError);
    EXPECT_NO_THROW(m.menu->_setLevelStatus("classic/world_0/level_0", "COMPLETED", "ach1"));
    EXPECT_NO_THROW(m.menu->_setStatusOnWorld("classic/world_1", "READY_TO_PLAY"));
}

TEST(MainMenuMediatorTest, TheLastThreeLevelsOfEveryWorldButTheFirstAreMarked) {
    // The counts cover the edges: world_0 is left out though it has enough levels, six levels mark
    // numbers 3 to 5, exactly three mark all, and an empty world is still handed over once.
    Menu m(category({5, 6, 3, 0}));
    EXPECT_TRUE(m.levels("classic/world_0")._getAlerts().empty());
    EXPECT_EQ(m.levels("classic/world_1")._getAlerts(),
              (std::vector<std::string>{"classic/world_1/level_3", "classic/world_1/level_4",
                                        "classic/world_1/level_5"}));
    EXPECT_EQ(m.levels("classic/world_2")._getLevels(), m.levels("classic/world_2")._getAlerts());
    for (int w = 0; w < 4; ++w) EXPECT_EQ(m.levels("classic/world_" + std::to_string(w))._getInits(), 1) << w;
}

TEST(MainMenuMediatorTest, ReadyComesSixMsLaterThroughTheTimerEvenWhenEverythingFitOneSlice) {
    Menu m(category({4, 4}));
    EXPECT_EQ(m.ready, 0);
    // The buttons are all there before ready is reported, so only the signal waits for the timer.
    EXPECT_EQ(m.levels("classic/world_1")._getLevels().size(), 4u);
    // Frames of 5 ms: not yet at 5, there at 10.
    m.rt.stage().frameRate(200);
    m.rt.step();
    EXPECT_EQ(m.ready, 0);
    m.rt.step();
    EXPECT_EQ(m.ready, 1);
    EXPECT_TRUE(m.menu->_isInicialized());
}

TEST(MainMenuMediatorTest, SlicesOf350MsGoOnThirtyMsLaterAndInitEachWorldOnce) {
    // Every clock reading moves 100 ms: a slice holds a few items only.
    Menu m(category({3, 2, 4}), 100);
    // 3 + 2 + 4 = 9 levels in all; fewer now means that the constructor stopped part way.
    EXPECT_LT(m.levels("classic/world_0")._getLevels().size() + m.levels("classic/world_1")._getLevels().size() +
                  m.levels("classic/world_2")._getLevels().size(),
              9u);
    EXPECT_EQ(m.levels("classic/world_2")._getInits(), 0);
    // The limit of 20 frames turns a build that never ends into a failed check instead of a
    // hanging test.
    for (int frame = 0; frame < 20 && !m.ready; ++frame) {
        m.rt.tick = 100;
        m.rt.step();
        m.rt.tick = 0;
    }
    EXPECT_EQ(m.ready, 1);
    // A world whose levels were split between slices must still be handed over once, after its
    // last level, not once per slice.
    for (int w = 0; w < 3; ++w) EXPECT_EQ(m.levels("classic/world_" + std::to_string(w))._getInits(), 1) << w;
    EXPECT_EQ(m.levels("classic/world_2")._getLevels().size(), 4u);
    // This world has just two levels, so both are marked.
    EXPECT_EQ(m.levels("classic/world_1")._getAlerts().size(), 2u);
}

TEST(MainMenuMediatorTest, MenuRequestsBecomeItsSignals) {
    Menu m(testsupport::LevelTreeFixture::build());
    int shop = 0, news = 0, trainings = 0;
    m.menu->SIGNAL_POP_UP_SHOP_SKIN.add([&] { ++shop; });
    m.menu->SIGNAL_POP_UP_NEWS.add([&] { ++news; });
    m.menu->SIGNAL_POP_UP_OPEN_ACHIEVEMETNS.add([&] { ++trainings; });
    ScreenMainMenu& main = m.menu->_getMainMenu();
    // The clicks are dispatched on the buttons themselves, so the menu need not be shown or
    // active.
    main._getSkinButton()->SIGNAL_CLICK.dispatch({});
    main._getNewsButton()->SIGNAL_CLICK.dispatch({});
    main._getAchievementsButton()->SIGNAL_CLICK.dispatch({});
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(news, 1);
    EXPECT_EQ(trainings, 1);

    // A locked world that exists says how it opens; only the announced one is coming.
    std::vector<std::string> notices;
    // Both kinds of notice go into one list, so the final comparison also proves their order and
    // that none came twice.
    m.menu->SIGNAL_POP_UP_COMMING_SOON.add([&] { notices.push_back("soon"); });
    m.menu->SIGNAL_POP_UP_WORLD_LOCKED.add([&] { notices.push_back("locked"); });
    auto& worlds = dynamic_cast<ScreenWorldSelector&>(m.menu->_getScreenEngine()._getScreen("classic"));
    worlds.SIGNAL_WORLD_ITEM_CLICK.dispatch("playAble", "LOCKED");
    worlds.SIGNAL_WORLD_ITEM_CLICK.dispatch("comingSoon", "LOCKED");
    // A world ready to buy is not locked, so it adds neither notice.
    worlds.SIGNAL_WORLD_ITEM_CLICK.dispatch("playAble", "READY_TO_BUY");
    EXPECT_EQ(notices, (std::vector<std::string>{"locked", "soon"}));
}

}  // namespace
}  // namespace morvi::mainMenu::test
