/*
 * Checks how the engine's piece records are written to XML, read back and copied, and how many
 * frames a shot spends on a cell. The prototype tests flatten a record's element into "name=value"
 * strings, so both the values and their order are compared. The clone tests set fields away from
 * their defaults first, which shows what a copy keeps and what it resets. The shot tests put a
 * ShotSpeed in place before making a shot, because the period is already set when the shot is
 * built.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishCrossDiagonalVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLaserCrossVO.h"
#include "engine/core/vo/FishRelease4TimeBombVO.h"
#include "engine/core/vo/FishRockVO.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {
namespace {

using test::ShotSpeed;

// "name=value" pairs in the order written.
std::vector<std::string> attributes(const SettingsVO& record) {
    // The document stays in a named local because pugixml nodes and attributes only point into it
    // and would dangle without it.
    const pugi::xml_document prototype = record._getPrototype();
    const pugi::xml_node element = prototype.first_child();
    EXPECT_STREQ(element.name(), "settings");
    std::vector<std::string> list;
    for (const pugi::xml_attribute& a : element.attributes()) list.push_back(std::string(a.name()) + "=" + a.value());
    return list;
}

TEST(RecordPrototype, AttributesInFileOrderPerKind) {
    FishCrossDiagonalVO mine(2, 1, 4);
    mine._freeze = true;
    EXPECT_EQ(attributes(mine),
              (std::vector<std::string>{"id=1", "gridX=1", "gridY=4", "lifes=2", "freeze=true"}));
    // The constructor takes lives, direction, then the cell: 3, 6, (2, 5). The direction is
    // written last, as move.
    EXPECT_EQ(attributes(FishDirectlyVO(3, 6, 2, 5)),
              (std::vector<std::string>{"id=2", "gridX=2", "gridY=5", "lifes=3", "freeze=false", "move=6"}));
    EXPECT_EQ(attributes(FishShotVO(3, 1, 1)), (std::vector<std::string>{"id=3", "gridX=1", "gridY=1", "move=3"}));
    EXPECT_EQ(attributes(FishBlackHoleVO(4, 0, 2)),
              (std::vector<std::string>{"id=11", "gridX=0", "gridY=2", "createLifes=4"}));
    // Strength and countdown are not written.
    EXPECT_EQ(attributes(FishRockVO(3, 3)), (std::vector<std::string>{"id=4", "gridX=3", "gridY=3"}));
    EXPECT_EQ(attributes(FishBigImplosionVO(5, 1, 1)), (std::vector<std::string>{"id=9", "gridX=1", "gridY=1"}));
    EXPECT_EQ(attributes(FishRelease4TimeBombVO(40, 2, 0)), (std::vector<std::string>{"id=10", "gridX=2", "gridY=0"}));
}

TEST(RecordPrototype, ReadBackGivesAnEqualRecord) {
    FishCrossDiagonalVO mine(2, 1, 4);
    mine._freeze = true;
    // Starts with other lives, another cell and no ice, so a field that was not read would show up
    // in the comparison.
    FishCrossDiagonalVO read(9, 0, 0);
    const pugi::xml_document prototype = mine._getPrototype();
    read._setSettings(prototype.first_child());
    EXPECT_EQ(attributes(read), attributes(mine));

    FishDirectlyVO directed(1, 0, 0, 0);
    // The temporary prototype lives until the end of this full expression, long enough for the
    // read.
    directed._setSettings(FishDirectlyVO(4, 7, 3, 2)._getPrototype().first_child());
    EXPECT_EQ(test::name(directed), "2@3,2");
    EXPECT_EQ(directed._move, 7);
    EXPECT_EQ(directed._lifes, 4);
}

TEST(RecordClone, CopiesCarryTheirKindsValues) {
    const FishRockVO rock(3, 4);
    const auto rockCopy = rock._clone();
    // The copy comes back as a base pointer, so the cast checks that its dynamic type was kept and
    // not just its id.
    EXPECT_NE(dynamic_cast<FishRockVO*>(rockCopy.get()), nullptr);
    EXPECT_EQ(test::name(*rockCopy), "4@3,4");

    FishDirectlyVO directed(3, 6, 1, 2);
    directed._freeze = true;
    const auto directedCopy = std::dynamic_pointer_cast<FishDirectlyVO>(directed._clone());
    ASSERT_TRUE(directedCopy);
    EXPECT_EQ(directedCopy->_lifes, 3);
    EXPECT_EQ(directedCopy->_move, 6);
    EXPECT_TRUE(directedCopy->_freeze);  // kept, so an undo restores the ice

    const FishRelease4TimeBombVO bomb(37, 5, 5);
    const auto bombCopy = std::dynamic_pointer_cast<FishRelease4TimeBombVO>(bomb._clone());
    ASSERT_TRUE(bombCopy);
    EXPECT_EQ(bombCopy->_totalTimeInTick, 37);

    const auto holeCopy = std::dynamic_pointer_cast<FishBlackHoleVO>(FishBlackHoleVO(3, 2, 2)._clone());
    ASSERT_TRUE(holeCopy);
    EXPECT_EQ(holeCopy->_createLifes, 3);
    const auto bigCopy = std::dynamic_pointer_cast<FishBigImplosionVO>(FishBigImplosionVO(4, 2, 2)._clone());
    ASSERT_TRUE(bigCopy);
    EXPECT_EQ(bigCopy->_strong, 4);

    FishCrossVO fish(2, 1, 1);
    fish._freeze = true;
    // A value other than the default, to show that the copy drops it and starts at 0 again while
    // lives and ice are kept.
    fish._animationStartType = 1;
    const auto fishCopy = std::dynamic_pointer_cast<FishCrossVO>(fish._clone());
    ASSERT_TRUE(fishCopy);
    EXPECT_EQ(fishCopy->_lifes, 2);
    EXPECT_TRUE(fishCopy->_freeze);
    EXPECT_EQ(fishCopy->_animationStartType, 0);
    EXPECT_EQ(fishCopy->_interactive, nullptr);
    // Changing the copy must leave the original at 2 lives, so the two share no state.
    fishCopy->_lifes = 9;
    EXPECT_EQ(fish._lifes, 2);

    const auto laserCopy = FishLaserCrossVO(1, 0, 5)._clone();
    EXPECT_NE(dynamic_cast<FishLaserCrossVO*>(laserCopy.get()), nullptr);
}

TEST(RecordClone, ShotCopyStartsAFreshPeriod) {
    ShotSpeed speed(12);
    FishShotVO shot(1, 2, 3);
    // Shortens the period and then advances the count. The copy must show neither: its count is 0
    // and its period is the full 16 frames of a diagonal at speed 12.
    shot._refreshTimeInTick(0.25);
    shot._currentTime = 2;
    shot._outOfGrid = true;
    const auto copy = std::dynamic_pointer_cast<FishShotVO>(shot._clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(test::name(*copy), "3@2,3>1");
    EXPECT_EQ(copy->_currentTime, 0);
    EXPECT_EQ(copy->_timeInTick, 16);
    EXPECT_FALSE(copy->_outOfGrid);
}

TEST(ShotPeriod, FramesPerCellAtEverySpeed) {
    // speed, straight and diagonal at factor 1, then at the speed-up floor.
    const std::vector<std::array<int, 5>> table = {{10, 10, 14, 2, 2}, {11, 11, 15, 2, 2}, {12, 12, 16, 3, 4},
                                                   {13, 13, 18, 3, 4}, {14, 14, 19, 3, 4}, {15, 15, 21, 3, 4},
                                                   {16, 16, 22, 4, 5}};
    // Since 3.14 / 2 falls just short of a quarter turn, the factor lands slightly above 0.25.
    // Speed 12 then gives a little over 3 frames, which still cuts down to 3.
    const double floor = 1 - 0.75 * std::sin(1 * 3.14 / 2);
    for (const auto& row : table) {
        ShotSpeed speed(row[0]);
        FishShotVO straight(2), diagonal(5);
        EXPECT_EQ(straight._timeInTick, row[1]) << row[0];
        EXPECT_EQ(diagonal._timeInTick, row[2]) << row[0];
        // The floor columns fit a straight period cut to a whole number first, with the diagonal
        // derived from that. At speed 10, 2.5 becomes 2 and about 1.4 times 2 is again cut to 2;
        // scaling the full diagonal 14 would have given 3.
        straight._refreshTimeInTick(floor);
        diagonal._refreshTimeInTick(floor);
        EXPECT_EQ(straight._timeInTick, row[3]) << row[0];
        EXPECT_EQ(diagonal._timeInTick, row[4]) << row[0];
    }
    // The period never falls below one frame, even at speed zero.
    ShotSpeed zero(0);
    EXPECT_EQ(FishShotVO(0)._timeInTick, 1);
}

TEST(ShotPeriod, StepCalls) {
    ShotSpeed speed(12);
    FishShotVO diagonal(1);
    for (int call = 1; call < 16; ++call) ASSERT_FALSE(diagonal._canActionTimeUpdate()) << call;
    EXPECT_TRUE(diagonal._canActionTimeUpdate());

    FishShotVO fast(2);
    fast._refreshTimeInTick(0.25);
    // The period is 3 here, so calls 3, 6 and 9 step: the count restarts after each step.
    for (int call = 1; call <= 9; ++call) EXPECT_EQ(fast._canActionTimeUpdate(), call % 3 == 0) << call;

    // A period lowered below the count steps on the next call.
    FishShotVO slowed(2);
    // Eight calls stay below the period of 12. Once it drops to 3 the count is already past it, so
    // a test for equality alone would miss the step.
    for (int call = 0; call < 8; ++call) slowed._canActionTimeUpdate();
    slowed._refreshTimeInTick(0.25);
    EXPECT_TRUE(slowed._canActionTimeUpdate());
}

// The shot is built straight, with 12 frames a cell, and then reads a diagonal direction. The
// period stays at 12 and does not become the diagonal's 16, so reading settings does not refresh
// it.
TEST(ShotPeriod, ReadingADirectionKeepsThePeriod) {
    ShotSpeed speed(12);
    FishShotVO shot(0);
    pugi::xml_document document;
    document.load_string(R"(<settings id="3" gridX="1" gridY="1" move="3"/>)");
    shot._setSettings(document.first_child());
    EXPECT_EQ(shot._move, 3);
    EXPECT_EQ(shot._timeInTick, 12);
}

}  // namespace
}  // namespace morvi::engine
