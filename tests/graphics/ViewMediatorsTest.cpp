// The view mediators on the real engine: views made for the records, taps
// through their rectangles, the answer shown in the engine's order, skin
// changes rebuilding the level.

#include <gtest/gtest.h>

#include <typeinfo>

#include "LevelFixture.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/ingame/FishCrossAlien.h"
#include "graphics/ingame/FishCrossClassic.h"
#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {
namespace {

using test::LevelFixture;

// A cross fish of one life between two of two, an iced one, a rock.
const char* kLevel = R"(<level gridX="6" gridY="6" lifes="5" bestWay="2,2" score="3">
  <settings id="0" gridX="2" gridY="2" lifes="1" freeze="false" />
  <settings id="0" gridX="4" gridY="2" lifes="2" freeze="false" />
  <settings id="0" gridX="2" gridY="4" lifes="2" freeze="false" />
  <settings id="0" gridX="0" gridY="0" lifes="3" freeze="true" />
  <settings id="4" gridX="5" gridY="5" />
</level>)";

// The link runs both ways: each of the five records in the level points to its view, and the
// view's settings point back to the same record.
TEST(ViewMediators, EveryRecordGetsItsViewOnItsCell) {
    LevelFixture f;
    f.play(kLevel);
    const auto records = f.records();
    ASSERT_EQ(records.size(), 5u);
    for (const auto& r : records) {
        ASSERT_NE(r->_interactive, nullptr);
        EXPECT_EQ(r->_interactive->_getSettings(), r);
        // Views stand on whole pixels, so the expected position is cut the same way: a column at
        // 52.5 would be expected at 52.
        EXPECT_DOUBLE_EQ(r->_interactive->_getPixelX(), static_cast<std::int32_t>(foundation::Constants::_getPixelX(r->_xGrid)));
    }
    EXPECT_NE(dynamic_cast<FishCrossClassic*>(f.at(2, 2)->_interactive->_getGraphics()), nullptr);
}

// Judges each tap by the number of taps left. Ice, an empty cell and a rock leave it alone, and
// only the tap on the fish at (4,2) costs one.
TEST(ViewMediators, ATapReachesTheEngineOnlyThroughTheViewAndNeverThroughIce) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(30);
    const std::int32_t taps = f.tapsLeft();
    f.tapCell(0, 0);  // iced
    f.gameFrames(2);
    EXPECT_EQ(f.tapsLeft(), taps);
    f.tapCell(3, 3);  // an empty cell
    f.gameFrames(2);
    EXPECT_EQ(f.tapsLeft(), taps);
    f.tapCell(5, 5);  // a rock takes no tap
    f.gameFrames(2);
    EXPECT_EQ(f.tapsLeft(), taps);
    auto two = f.at(4, 2);
    f.tapCell(4, 2);
    EXPECT_EQ(f.tapsLeft(), taps - 1);
    // The cast to a reference throws if the record is of another type, which fails the test
    // instead of reading through null. The fish started with two lives.
    EXPECT_EQ(dynamic_cast<engine::FishLifesVO&>(*two)._lifes, 1);
}

TEST(ViewMediators, ABurstShowsItsShotsAndTheShotsEndThemselves) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(30);
    auto one = f.at(2, 2);
    // Taken before the tap, because the burst clears the record's link to its view. Reading it
    // afterwards relies on the removed view not being freed during the tap.
    AbstractInteractive* fishView = one->_interactive->_getGraphics();
    f.tapCell(2, 2);
    // At once: the fish's view is off, four shot views stand on its cell.
    EXPECT_TRUE(fishView->removed());
    EXPECT_EQ(one->_interactive, nullptr);
    std::vector<engine::SettingsPtr> shots;
    // Searched before any further frames run, while the shots still stand on the cell they start
    // from.
    for (const auto& r : f.core->_getGameEngine()._getEntitiesOnGrid(2, 2))
        if (r->_id == engine::SettingsVO::FISH_SHOT) shots.push_back(r);
    ASSERT_EQ(shots.size(), 4u);
    for (const auto& s : shots) EXPECT_NE(dynamic_cast<FishShotClassic*>(s->_interactive->_getGraphics()), nullptr);
    // The chain runs out: the neighbours lost a life each and show it, and
    // every shot view faded and took itself off.
    f.gameFrames(200);
    EXPECT_FALSE(f.core->_getGameEngine()._isCalculating());
    auto* neighbour = dynamic_cast<AbstractFishBasic*>(f.at(4, 2)->_interactive->_getGraphics());
    // This fish began with two lives and was hit by one shot, so the texture expected here is the
    // one for a single life.
    EXPECT_EQ(neighbour->m_fishTexture->_getGTexture()->id(), "fishCross4_classic");
    // Pruned first so that views already removed do not count. What remains must be one view for
    // each record, with none left over from the burst or the shots.
    f.view->_getViews()._prune();
    EXPECT_EQ(f.view->_getViews()._count(), f.records().size());
}

TEST(ViewMediators, ASkinChangeRebuildsTheLevelInTheNewSkin) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(10);
    // Kept from before the change so that the old view can be asked whether it was taken off. The
    // checks below fetch records and views afresh, because the level has been rebuilt by then.
    AbstractInteractive* before = f.at(2, 2)->_interactive->_getGraphics();
    f.changeSkin(SkinManager::ALIEN);
    EXPECT_TRUE(before->removed());
    ASSERT_EQ(f.records().size(), 5u);
    for (const auto& r : f.records()) ASSERT_NE(r->_interactive, nullptr);
    EXPECT_NE(dynamic_cast<FishCrossAlien*>(f.at(2, 2)->_interactive->_getGraphics()), nullptr);
    f.gameFrames(10);
    const std::int32_t taps = f.tapsLeft();
    f.tapCell(4, 2);
    EXPECT_EQ(f.tapsLeft(), taps - 1) << "the rebuilt views take taps";
}

TEST(ViewMediators, TheAppearSwitchShowsRestoredPiecesAtOnce) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(30);
    f.tapCell(4, 2);
    f.gameFrames(40);
    f.core->_backStep();
    auto* fish = dynamic_cast<AbstractFishBasic*>(f.at(2, 4)->_interactive->_getGraphics());
    ASSERT_NE(fish, nullptr);
    // The tap hit (4,2), but the fish checked here is the untouched one at (2,4). No frames run
    // after the back step, so a piece that was still fading in would show an alpha below 1.
    EXPECT_DOUBLE_EQ(fish->m_fishTexture->alpha(), 1);
}

TEST(ViewMediators, TheBigFishShowsItsSmokeOnlyWhenItBursts) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(30);
    auto& engine = f.core->_getGameEngine();
    engine._createEntity(std::make_shared<engine::FishBigImplosionVO>(0, 3, 3));
    ASSERT_NE(f.at(3, 3)->_interactive, nullptr);
    f.gameFrames(30);
    // Collected before each baseline, so that animations already done with do not blur the
    // comparison that follows.
    AnimationKeeper::_collect();
    const std::size_t quiet = AnimationKeeper::_kept();
    f.core->_reset();  // the level starts again: the big fish just leaves
    EXPECT_EQ(AnimationKeeper::_kept(), quiet);
    // The reset went back to the level's own pieces, which include no big fish, so a new one has
    // to be made for the second half.
    engine._createEntity(std::make_shared<engine::FishBigImplosionVO>(0, 3, 3));
    f.gameFrames(30);
    AnimationKeeper::_collect();
    const std::size_t before = AnimationKeeper::_kept();
    f.tapCell(3, 3);
    // The cell may be empty or already hold another record, such as a shot. The null test comes
    // first to guard the read of the id.
    EXPECT_TRUE(f.at(3, 3) == nullptr || f.at(3, 3)->_id != engine::SettingsVO::FISH_BIG_IMPLOSION);
    // At least ten more, not exactly ten, since the burst may show other animations besides the
    // rings and flashes.
    EXPECT_GE(AnimationKeeper::_kept(), before + 10) << "five smoke rings and five flashes";
    f.gameFrames(200);
}

TEST(ViewMediators, ADestroyThatAsksForNoPicturesShowsNone) {
    LevelFixture f;
    f.play(kLevel);
    f.gameFrames(30);
    AnimationKeeper::_collect();
    const std::size_t before = AnimationKeeper::_kept();
    auto* manager = f.core->_getGameEngine()._getManagerEntity(engine::SettingsVO::FISH_CROSS);
    // The signal is dispatched by hand, past the engine's own removal, so the fish stays on its
    // cell and can be used for both cases. Only the last argument differs: false adds no
    // animation, true adds one.
    manager->SIGNAL_ENTITY_DESTROY_IN_ENGINE.dispatch(f.at(2, 2), true, false);
    EXPECT_EQ(AnimationKeeper::_kept(), before);
    manager->SIGNAL_ENTITY_DESTROY_IN_ENGINE.dispatch(f.at(2, 2), true, true);
    EXPECT_EQ(AnimationKeeper::_kept(), before + 1) << "the skin's burst";
    f.gameFrames(120);
}

}  // namespace
}  // namespace morvi::graphics
