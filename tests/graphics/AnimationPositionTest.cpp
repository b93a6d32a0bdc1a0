/*
 * Runs position-based effects on a fixture stage and follows both their pictures and their
 * lifetime. _play hands an effect to the keeper, which owns it, and starts it on the stage; frames
 * then update it until it removes itself. Destruction comes later, in a sweep by _collect or by
 * the next _play, once the stage no longer links the effect.
 */
#include "graphics/animations/AnimationPosition.h"

#include <gtest/gtest.h>

#include <memory>

#include "EffectFixture.h"
#include "graphics/animations/TweenImplosionParticle.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {
namespace {

using gstage::LayerDepthConfiguration;
using test::EffectFixture;

TEST(AnimationPosition, APositionSetAfterTheStartLeavesThePicturesWhereTheyWere) {
    EffectFixture f;
    auto p = std::make_unique<TweenImplosionParticle>();
    p->_setPosition(30, 40);
    // With goal and start equal, the effect's own motion cannot explain a change in the picture's
    // position.
    p->_setGoalPosition(30, 40);
    auto* light = AnimationKeeper::_play(f.stage(), std::move(p));
    light->_setPosition(500, 500);
    f.frames(2);
    auto* s = f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).at(0);
    EXPECT_EQ(s->x(), 30);
    EXPECT_EQ(s->y(), 40);
}

TEST(AnimationPosition, AnEffectAddedWhilePausedShowsAtOnceAndMovesOnTheFirstRunningFrame) {
    EffectFixture f;
    f.stage()._setPause(true);
    auto p = std::make_unique<TweenImplosionParticle>();
    p->_setPosition(0, 0);
    p->_setGoalPosition(300, 0);
    AnimationKeeper::_play(f.stage(), std::move(p));
    ASSERT_EQ(f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).size(), 1u);
    auto* s = f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).at(0);
    // Paused frames must not advance the effect: the picture stays at its start, fully opaque.
    f.frames(5);
    EXPECT_EQ(s->x(), 0);
    EXPECT_EQ(s->alpha(), 1);
    f.stage()._setPause(false);
    f.frames(1);
    EXPECT_GT(s->x(), 0);
    EXPECT_LT(s->alpha(), 1);
}

// Removes itself after a number of updates and reports its destruction.
class Counted : public AnimationPosition {
public:
    Counted(int updates, bool& gone) : m_updates(updates), m_gone(gone) {}
    // Writes through a reference, so the flag has to outlive the effect.
    ~Counted() override { m_gone = true; }
    void _update() override {
        if (--m_updates == 0) _remove();
    }

private:
    int m_updates;
    bool& m_gone;
};

TEST(AnimationKeeper, AFinishedEffectIsDestroyedOnceTheStageHasLetItGo) {
    // Before the fixture: the second effect outlives it until the last sweep.
    bool gone = false;
    bool other = false;
    {
        EffectFixture f;
        // Clears what earlier tests left behind; otherwise a later sweep could lower the count
        // compared below.
        AnimationKeeper::_collect();
        AnimationKeeper::_play(f.stage(), std::make_unique<Counted>(2, gone));
        const auto kept = AnimationKeeper::_kept();
        f.frames(2);
        AnimationKeeper::_collect();
        EXPECT_FALSE(gone) << "removed, but still linked until the next walk";
        f.frames(1);
        AnimationKeeper::_play(f.stage(), std::make_unique<Counted>(5, other));
        EXPECT_TRUE(gone) << "the next start sweeps it";
        // One effect was swept and one added, so the count is unchanged.
        EXPECT_EQ(AnimationKeeper::_kept(), kept);
    }
    AnimationKeeper::_collect();
    EXPECT_TRUE(other);
}

TEST(AnimationKeeper, AnEffectWhoseStageIsGoneIsDestroyed) {
    bool gone = false;
    {
        EffectFixture f;
        // With 100 updates left the effect never removes itself; only the loss of its stage can
        // release it.
        AnimationKeeper::_play(f.stage(), std::make_unique<Counted>(100, gone));
    }
    AnimationKeeper::_collect();
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace morvi::graphics
