/*
 * Checks the level pages, their buttons and the golden frame by stepping them frame by frame and
 * comparing positions, alpha and textures. World fills a selector, lays out its pages and records
 * what its signals report; drags go through the fake hub's pointer, while taps are dispatched
 * straight on the button. Most expected values are distances from the magnet, the x at which a
 * page counts as centred. LevelItem and GoldCorner are also tested alone, without a selector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "foundation/WindowShape.h"
#include "mainMenu/levelSelector/GoldCorner.h"
#include "mainMenu/levelSelector/LevelSelector.h"

namespace morvi::mainMenu {
namespace {

using test::MenuStage;

// The number counts through the whole world, not within a page, so level_17 is on page 1.
std::string levelId(int i) { return "classic/world_1/level_" + std::to_string(i); }

// A world of the given number of levels, its pages laid out.
struct World {
    MenuStage& stage = MenuStage::shared();
    LevelSelector selector{stage.hub, stage.runtime, stage.gui};
    std::vector<std::string> clicked, scrolled;
    std::vector<bool> gold;

    // The levels go in before _init(), which lays out the pages. The recorders are joined after
    // it, so they hold only what is reported from then on.
    explicit World(int levels) {
        for (int i = 0; i < levels; ++i) selector._addLevel(levelId(i), "");
        selector._init();
        selector.SIGNAL_CLICK_ON_ITEM.add([this](const std::string& id) { clicked.push_back(id); });
        selector.SIGNAL_SCROLL_ON_ITEM.add([this](const std::string& id) { scrolled.push_back(id); });
        selector.SIGNAL_CONTAINER_IS_GOLD.add([this](bool on) { gold.push_back(on); });
    }
    // The body runs before the members are destroyed, so the selector is still whole when it is
    // switched off.
    ~World() { selector._deativated(); }
    LevelItemContainer& page(std::size_t p) { return *selector._getContainers()[p]; }
    LevelItem& level(int i) { return *selector._getLevel(levelId(i)); }
    double magnet() const { return selector._getStartPosition(); }
    // A drag by dx pointer units (zoom 1), held.
    void dragBy(int dx) {
        stage.hub.press(700, 300);
        stage.hub.at(700 + dx, 300);
        selector._update();
    }
    void release() {
        // Lets go where the pointer already is, so the release adds no movement; the updates after
        // it give the page time to settle.
        stage.hub.release(stage.hub.mouseX, stage.hub.mouseY);
        for (int i = 0; i < 120; ++i) selector._update();
    }
    // Goes past the pointer and hit testing: the selector gets the button's callback as if it had
    // been tapped.
    void tap(int i) { level(i).SIGNAL_CLICK_CALLBACK.dispatch(&level(i)); }
};

// The magnet is at (1280 - 510) / 2 = 385, where 510 is five columns of 102. Page 1 starts at 930,
// inside the stage, page 2 at 1475, outside it. Level 17 is the third on page 1, so column 2, row
// 0: x 204, y 160. Level 14 closes page 0 in column 4, row 2: x 408, y 364.
TEST(LevelSelector, PagesOfFifteenInFiveColumnsAndThreeRows) {
    World w(45);
    ASSERT_EQ(w.selector._getContainers().size(), 3u);
    EXPECT_EQ(w.magnet(), (1280 - 510) / 2);
    EXPECT_EQ(w.page(0).x(), w.magnet());
    EXPECT_EQ(w.page(1).x(), w.magnet() + 545);
    EXPECT_EQ(w.page(0).y(), 50);
    const double top = 720 / 2 - 200;
    LevelItem& l17 = w.level(17);
    EXPECT_EQ(l17._getGraphics()->parent(), w.page(1)._getGraphics());
    EXPECT_EQ(l17.x(), 2 * 102);
    EXPECT_EQ(l17.y(), top);
    EXPECT_EQ(w.level(14).y(), top + 2 * 102);
    EXPECT_EQ(w.level(14).x(), 4 * 102);
    EXPECT_EQ(w.level(0)._getStatus(), LevelItem::READY_TO_PLAY);
    // Page 1 starts within the stage, so its buttons are made; page 2 does not.
    EXPECT_TRUE(w.page(1)._isActive());
    ASSERT_TRUE(l17._isInitialized());
    // Labels count from 1, so index 17 reads 18.
    EXPECT_EQ(l17._getNumber()->_value(), "18");
    EXPECT_FALSE(w.page(2)._isActive());
    EXPECT_FALSE(w.level(30)._isInitialized());
    EXPECT_EQ(w.level(30)._getBackground(), nullptr);
    // A jump to page 2 makes its buttons, and switches page 0 off.
    w.selector._gotoLevel(levelId(44), false);
    EXPECT_TRUE(w.level(30)._isInitialized());
    EXPECT_FALSE(w.page(0)._isActive());
    EXPECT_TRUE(w.level(0)._isInitialized()) << "made once, kept";
}

TEST(LevelSelector, AlphaAndPlayabilityFollowTheDistanceToTheMagnet) {
    World w(45);
    w.selector._activated();
    struct Case {
        int dx;  // drag of page 1 towards the magnet
        double alpha;
        bool selected;
    };
    // Page 1 starts 545 right of the magnet, so the drags leave it 110, 130, 300 and 85 away.
    // Alpha falls by (distance - 100) / 260: 10/260 at 110 and 30/260 at 130. At 85 it is full,
    // and at 300, where the sum would give about 0.23, it is held at 0.65. The page is playable at
    // 110 but no longer at 130.
    const Case cases[] = {{-435, 1 - 10.0 / 260, true}, {-415, 1 - 30.0 / 260, false}, {-245, 0.65, false},
                          {-460, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // Brings page 0 back to the magnet, so that each drag is measured from the same start.
        w.selector._gotoLevel(levelId(0), false);
        w.dragBy(c.dx);
        // Confirms that the page moved one to one with the pointer, since the alpha below rests on
        // that distance.
        ASSERT_NEAR(w.page(1).x() - w.magnet(), 545 + c.dx, 1e-9);
        EXPECT_NEAR(w.page(1)._getGraphics()->alpha(), c.alpha, 1e-9);
        EXPECT_EQ(w.page(1)._activated(), c.selected);
        EXPECT_EQ(w.level(20)._getSelected(), c.selected);
        // The drag was never released, so the selector is switched off and on before the next
        // case.
        w.selector._deativated();
        w.selector._activated();
    }
}

TEST(LevelSelector, TapsPlayTheCentredPageAndScrollTheOthers) {
    World w(30);
    w.selector._activated();
    w.level(3)._setStatus(LevelItem::LOCKED);
    w.tap(3);
    // Level 16 is on page 1, off the magnet, so the tap asks for a scroll and is not reported as a
    // click.
    w.tap(16);
    EXPECT_EQ(w.clicked, std::vector<std::string>{levelId(3)}) << "a locked button reports too";
    EXPECT_EQ(w.scrolled, std::vector<std::string>{levelId(16)});
    // Scrolled in at a fifth of the rest per frame.
    w.selector._gotoLevel(levelId(16), true);
    w.selector._update();
    // A fifth of 545 is 109.
    EXPECT_NEAR(w.page(1).x(), w.magnet() + 545 - 109, 1e-9);
    for (int i = 0; i < 80; ++i) w.selector._update();
    EXPECT_NEAR(w.page(1).x(), w.magnet(), 0.1);
    // Exactly 0 is expected, although fifths alone would still leave about 0.00001 after these
    // updates.
    EXPECT_EQ(w.selector._getDistanceToGoal(), 0);
    // A flick back to the left page snaps it to the magnet.
    w.dragBy(30);
    w.release();
    EXPECT_NEAR(w.page(0).x(), w.magnet(), 0.1);
}

TEST(LevelSelector, TheCentredPageTurnsGoldOnceAllFifteenHaveTheGoldFish) {
    World w(20);
    w.selector._activated();
    for (int i = 0; i < 15; ++i) w.selector._setLevelAchievements(levelId(i), "ach4");
    EXPECT_TRUE(w.gold.empty()) << "judged at the next move";
    // Activating again counts as a move here and makes the selector judge the page.
    w.selector._activated();
    EXPECT_EQ(w.gold, std::vector<bool>{true});
    // One fish is lost and the page judged again, but nothing new is reported.
    w.selector._setLevelAchievements(levelId(3), "ach3");
    w.selector._activated();
    EXPECT_EQ(w.gold, std::vector<bool>{true}) << "the latch stays";
    // The gold fish show on every button of the page.
    EXPECT_EQ(w.level(0)._getResultFish()->texture().get(), w.stage.texture(config::BitmapkontextNames::goldFishSmall));

    // Page 1 never turns gold: five levels only.
    for (int i = 15; i < 20; ++i) w.selector._setLevelAchievements(levelId(i), "ach4");
    w.selector._gotoLevel(levelId(15), false);
    EXPECT_EQ(w.gold, (std::vector<bool>{true, false}));
    // Half way between the pages neither is in the window: the value stays.
    w.dragBy(272);
    EXPECT_EQ(w.gold, (std::vector<bool>{true, false}));
    w.selector._deativated();
    // The window runs from 60 left of the magnet to 450 right of it.
    w.selector._gotoLevel(levelId(0), false);
    // Page 0 is gold again although level 3 now has ach3, so the answer comes from the latch and
    // not from a fresh count.
    EXPECT_EQ(w.gold, (std::vector<bool>{true, false, true}));
}

TEST(LevelItem, LooksByStatusAndResult) {
    MenuStage& s = MenuStage::shared();
    using N = config::BitmapkontextNames;
    LevelItem item(s.hub, s.runtime, 4, "x");
    // Alert and status are set before _init() makes the pictures, so the item has to remember them
    // until then.
    item._setAlert();
    item._setStatus(LevelItem::LOCKED);
    item._init();
    EXPECT_EQ(item._getBackground()->texture().get(), s.texture(N::bgLevelItemLock));
    ASSERT_NE(item._getPadlock(), nullptr);
    EXPECT_TRUE(item._getPadlock()->visible());
    EXPECT_FALSE(item._getNumber()->visible());
    EXPECT_EQ(item._getNumber()->_value(), "5");
    struct Case {
        const char* result;
        std::int32_t* background;
        bool fish;
    };
    // The order matters: ach9 shares its background with ach4 but has no fish, so running it
    // straight after ach4 also proves that the fish is taken away again.
    const Case cases[] = {{"none", &N::bgLevelItemAch0, false}, {"ach1", &N::bgLevelItemAch1, false},
                          {"ach2", &N::bgLevelItemAch2, false}, {"ach4", &N::bgLevelItemAch3All, true},
                          {"ach9", &N::bgLevelItemAch3All, false}, {"ach3", &N::bgLevelItemAch3, false}};
    item._setStatus(LevelItem::COMPLETED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        item._setAchievements(c.result);
        EXPECT_EQ(item._getBackground()->texture().get(), s.texture(*c.background));
        EXPECT_EQ(item._getResultFish()->texture() != nullptr, c.fish);
        EXPECT_FALSE(item._getPadlock()->visible());
        EXPECT_TRUE(item._getNumber()->visible());
    }
    // The alert mark, made before, lies above the number; the glow behind all.
    item._playHighlight();
    EXPECT_EQ(item._getGraphics()->getChildAt(0), item._getGlow());
    item._update();
    item._update();
    // After two updates the phase is 0.15, whose sine is about 0.149: red is about 1.09 and the
    // alert's scale about 0.83.
    EXPECT_NEAR(item._getGraphics()->red(), 1 + 0.6 * std::sin(0.15), 1e-9);
    EXPECT_NEAR(item._getAlert()->scaleX(), 0.8 + 0.2 * std::sin(0.15), 1e-9);
    item._stopHightlight();
    EXPECT_EQ(item._getGlow(), nullptr);
    EXPECT_EQ(item._getGraphics()->red(), 1);
}

TEST(GoldCorner, FadesInBySeventhsOutByHalvesAndItsFishDrift) {
    MenuStage& s = MenuStage::shared();
    // Captured by reference, so the test can change the random value after the corner is built.
    double r = 0.5;
    GoldCorner corner(s.gui, [&r] { return r; });
    ASSERT_EQ(corner._getFishes().size(), 21u);
    EXPECT_EQ(corner._getFishes()[0].speed, 2);
    EXPECT_EQ(corner._getFishes()[20].speed, 1);
    EXPECT_EQ(corner._getGraphics()->alpha(), 0);
    // Alpha goes 0, 1/7, then 1/14 and 1/28 (about 0.036) on the way out. The next half, about
    // 0.018, is under the limit and becomes 0.
    corner._active(true);
    corner._update();
    EXPECT_NEAR(corner._getGraphics()->alpha(), 1.0 / 7, 1e-12);
    corner._active(false);
    corner._update();
    EXPECT_NEAR(corner._getGraphics()->alpha(), 1.0 / 14, 1e-12);
    corner._update();
    EXPECT_NEAR(corner._getGraphics()->alpha(), 1.0 / 28, 1e-12);
    corner._update();
    EXPECT_EQ(corner._getGraphics()->alpha(), 0) << "below 0.03 it is 0";
    auto* fish = corner._getFishes()[0].sprite;
    // One step at speed 2 takes it from -99 past -100, so it returns at the right, 100 beyond the
    // stage, at a new random height: 720 * 0.25 = 180. This goes on while the corner is faded out.
    fish->x(-99);
    r = 0.25;
    corner._update();
    EXPECT_EQ(fish->x(), 1280 + 100);
    EXPECT_EQ(fish->y(), 720 * 0.25);
    corner._visible(true);
    EXPECT_NE(corner._getGraphics()->parent(), nullptr);
    corner._visible(false);
    EXPECT_EQ(corner._getGraphics()->parent(), nullptr);
}

// The frame's lines lie on the edges of the window the player sees, the
// strip an advert banner keeps below the stage included.
TEST(GoldCorner, ItsLinesRunAlongTheWindowsFourEdges) {
    MenuStage& s = MenuStage::shared();
    const foundation::test::WindowShape shapes[] = {{1280, 720, false}, {1280, 720, true}, {1024, 768, false}, {1920, 800, false}};
    for (const auto& shape : shapes) {
        // Must come before the zoom is read and the corner built, as the lines are checked
        // straight after construction, with no update.
        foundation::test::applyWindowShape(shape);
        const double zoom = foundation::Constants::_CAMERA_ZOOM;
        const double w = shape.width * zoom, h = shape.height * zoom;
        GoldCorner corner(s.gui, [] { return 0.5; });
        const auto& lines = corner._getLines();
        // The order is top, bottom, left, right.
        ASSERT_EQ(lines.size(), 4u);
        const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        // Centred pictures: the line's middle on the edge, as long as the edge.
        EXPECT_NEAR(lines[0]->y(), 0, 0.5) << at;
        EXPECT_NEAR(lines[1]->y(), h, 0.5) << at;
        EXPECT_NEAR(lines[2]->x(), 0, 0.5) << at;
        EXPECT_NEAR(lines[3]->x(), w, 0.5) << at;
        for (int i : {0, 1}) {
            EXPECT_NEAR(lines[i]->x(), w / 2, 0.5) << at;
            EXPECT_NEAR(lines[i]->_width(), w, 0.5) << at;
        }
        for (int i : {2, 3}) {
            EXPECT_NEAR(lines[i]->y(), h / 2, 0.5) << at;
            EXPECT_NEAR(lines[i]->_width(), h, 0.5) << at << ": turned a quarter, its length runs down";
        }
    }
}

}  // namespace
}  // namespace morvi::mainMenu
