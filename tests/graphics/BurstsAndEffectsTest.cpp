// How long each burst, flash, ring, portal and tap marker lives, counted in
// stage updates, and what it leaves behind: nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PresentFixture.h"
#include "graphics/animations/AnimationBoomAlien.h"
#include "graphics/animations/AnimationBoomCandy.h"
#include "graphics/animations/AnimationBoomShape.h"
#include "graphics/animations/AnimationBoomTechnic.h"
#include "graphics/animations/ExplosionFishCrossClassic.h"
#include "graphics/animations/ExplosionFishCrossClassicDiagonal.h"
#include "graphics/animations/ExplosionFishCrossPoop.h"
#include "graphics/ingame/AnimationExplosion.h"
#include "graphics/ingame/AnimationExplosion2.h"
#include "graphics/ingame/SmokeCircleBoom.h"
#include "graphics/ingame/TweenPortaling.h"
#include "graphics/ingame/TweenPortalingContinues.h"
#include "graphics/mediators/ClickOnFishAnimation.h"
#include "graphics/mediators/ClickOnFishAnimationRevers.h"

namespace morvi::graphics {
namespace {

// The update on which the effect ended (0: not within the limit).
int lifetime(test::PresentFixture& f, gstage::Animation& effect, int limit = 400) {
    // Counting starts at 1 and the check follows the frame, so a result of n means the effect was
    // still there after n - 1 updates and gone after the nth. Zero can then stand for an effect
    // that outlived the limit, and a test that accepts a range needs a lower bound above zero to
    // catch that.
    for (int n = 1; n <= limit; ++n) {
        f.frames(1);
        if (effect.removed()) return n;
    }
    return 0;
}

// The position is set before the caller puts the effect on a stage, so the first update already
// finds it at (300, 200). Ownership stays with the caller; the stage is handed the raw pointer
// from get(), and the returned pointer has to be kept while the stage still uses it.
template <class T, class... Args>
std::unique_ptr<T> placed(Args... args) {
    auto e = std::make_unique<T>(args...);
    e->_setPosition(300, 200);
    return e;
}

// One row of the lifetime table. The effect is built through a function and not stored ready made,
// because it must be constructed after the fixture of its own round exists.
struct Case {
    const char* name;
    std::function<std::unique_ptr<gstage::Animation>()> make;
    int ends;
};

TEST(Bursts, EachEndsOnItsUpdate) {
    const Case cases[] = {
        {"classic (sheet of 4, slow bubble)", [] { return placed<ExplosionFishCrossClassic>(); }, 100},
        {"mine", [] { return placed<ExplosionFishCrossClassicDiagonal>(); }, 100},
        {"candy", [] { return placed<AnimationBoomCandy>(); }, 17},
        {"shape", [] { return placed<AnimationBoomShape>(); }, 14},
        {"alien", [] { return placed<AnimationBoomAlien>(); }, 26},
        {"poop (sheet of 4, grin)", [] { return placed<ExplosionFishCrossPoop>(); }, 20},
        {"flash", [] { return placed<AnimationExplosion>(); }, 46},
        {"mine's flash", [] { return placed<AnimationExplosion2>(); }, 13},
        {"tap marker", [] { return placed<ClickOnFishAnimation>(); }, 13},
        {"reverse tap marker", [] { return placed<ClickOnFishAnimationRevers>(); }, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for every row keeps one effect's leftovers from touching the next. It is
        // declared before the effect, so the effect is destroyed first, while the stage still
        // exists.
        test::PresentFixture f;
        std::unique_ptr<gstage::Animation> effect = c.make();
        f.stage()._addAmimation(effect.get());
        EXPECT_EQ(lifetime(f, *effect), c.ends);
        // One more update runs after the removal, with the effect object still alive, so the stage
        // gets a frame in which the ended effect is no longer playing.
        f.frames(1);
    }
}

TEST(Bursts, TheTechnicSparkFadesAtItsOwnPace) {
    // The two values sit at the ends of the random range, so the bounds below cover the shortest
    // and the longest fade. The value is set before the spark is built, which lets draws made in
    // its constructor see it too.
    for (double r : {0.0, 0.999}) {
        test::PresentFixture f;
        f.nextRandom = r;
        auto spark = placed<AnimationBoomTechnic>();
        f.stage()._addAmimation(spark.get());
        const int n = lifetime(f, *spark);
        // The lower bound also fails a spark that never ends, since lifetime() would then give 0.
        EXPECT_GE(n, 9);
        EXPECT_LE(n, 67);
    }
}

TEST(Bursts, APausedStageHoldsABurstWhereItStands) {
    test::PresentFixture f;
    auto burst = placed<ExplosionFishCrossClassic>();
    f.stage()._addAmimation(burst.get());
    // Ten updates are used up before the pause and 90 remain after it, which adds up to the 100 of
    // the classic row in the table above. The 100 updates made during the pause must not count
    // towards that.
    f.frames(10);
    f.stage()._setPause(true);
    f.frames(100);
    EXPECT_FALSE(burst->removed());
    f.stage()._setPause(false);
    EXPECT_EQ(lifetime(f, *burst), 90);
}

TEST(HeavyEffects, AFlashCallsItsOwnerBackWhenItsHoldRunsOut) {
    test::PresentFixture f;
    // The hold is not itself the lifetime: 90 ends on update 46, the same as an untouched flash in
    // the table, and a hold of 1 still takes 12 updates. Both flashes share one fixture, so each
    // must be finished before the next is added.
    for (const auto& [hold, ends] : {std::pair{90, 46}, std::pair{1, 12}}) {
        auto flash = placed<AnimationExplosion>();
        flash->_timeCallBack = hold;
        int calls = 0;
        flash->_callbacCompleted = [&] { ++calls; };
        f.stage()._addAmimation(flash.get());
        EXPECT_EQ(lifetime(f, *flash), ends);
        EXPECT_EQ(calls, 1);
        f.frames(1);
    }
}

TEST(HeavyEffects, TheSmokeRingEndsAfterItsPuffs) {
    test::PresentFixture f;
    auto ring = placed<SmokeCircleBoom>(3, 1, 5, 1, 80, 1, 1, 1, 1, 60, 2);
    // The five puffs exist as soon as the ring is constructed, before it has a stage or an update.
    EXPECT_EQ(ring->_livingPuffs(), 5);
    int ended = 0;
    ring->_callBackEnd = [&](SmokeCircleBoom&) { ++ended; };
    f.stage()._addAmimation(ring.get());
    const int n = lifetime(f, *ring);
    EXPECT_GE(n, 80);
    EXPECT_LE(n, 85);
    EXPECT_EQ(ended, 1);
}

TEST(HeavyEffects, TheTimeBombPortalChargesThenFades) {
    test::PresentFixture f;
    auto portal = placed<TweenPortaling>();
    f.stage()._addAmimation(portal.get());
    // The highest count seen is kept, because the number of auras may already have dropped again
    // by the time the 50 updates are over.
    int most = 0;
    for (int n = 1; n <= 50; ++n) {
        f.frames(1);
        most = std::max(most, portal->_auras());
    }
    EXPECT_EQ(most, 4);
    EXPECT_TRUE(portal->_fading());
    // These updates are counted from the end of the first 50, so the whole portal lasts at most 50
    // + 44 = 94 updates.
    const int after = lifetime(f, *portal, 100);
    EXPECT_GT(after, 0);
    EXPECT_LE(after, 44);
}

TEST(HeavyEffects, TheMinePortalPulsesUntilToldAndEndsWhenItsAurasHave) {
    test::PresentFixture f;
    auto early = placed<TweenPortalingContinues>();
    f.stage()._addAmimation(early.get());
    // No stage update has run yet, so there is no aura to wait for and the removal must show
    // without a further frame.
    early->_fadeOut();
    EXPECT_TRUE(early->removed()) << "no aura alive yet: it ends at once";
    auto portal = placed<TweenPortalingContinues>();
    f.stage()._addAmimation(portal.get());
    // Unlike the time bomb's portal this one has no end of its own: after 100 updates it is still
    // running, and it takes the call to _fadeOut() to let the remaining auras run out within 30
    // more.
    f.frames(100);
    EXPECT_FALSE(portal->removed());
    EXPECT_GT(portal->_auras(), 1);
    portal->_fadeOut();
    const int after = lifetime(f, *portal, 100);
    EXPECT_GT(after, 0);
    EXPECT_LE(after, 30);
}

}  // namespace
}  // namespace morvi::graphics
