#include <gtest/gtest.h>

#include <set>

#include "graphics/EffectFixture.h"
#include "mainMenu/FireWorks.h"

using namespace morvi;
using graphics::test::EffectFixture;
using mainMenu::FireWorks;

TEST(FireWorks, NotSoftIsTheFanOfRaysAlone) {
    EffectFixture f;
    FireWorks fireworks(f.runtime);
    fireworks._showFireworks(false, 100, 50);
    EXPECT_EQ(fireworks._getForceParticles().size(), 30u);
    EXPECT_TRUE(fireworks._getParticles().empty());
    EXPECT_EQ(fireworks._getGraphics()->numChildren(), 30u);
    for (const auto& ray : fireworks._getForceParticles()) {
        EXPECT_GE(ray._lifeTotal, 40);
        EXPECT_LE(ray._lifeTotal, 59);
        EXPECT_EQ(ray._sprite->blendMode(), platform::BlendMode::Add);
    }
}

// A ray lives 40 to 59 frames and is still moving at its end.
TEST(FireWorks, RaysLiveTheirFramesAndNeverStop) {
    EffectFixture f;
    FireWorks fireworks(f.runtime);
    for (double r : {0.0, 0.999}) {
        f.randoms = {0.5, 0.5, 0.5, r};  // x, y, angle, life of the first ray
        fireworks._showForce(0, 0);
        const std::int32_t life = fireworks._getForceParticles().front()._lifeTotal;
        EXPECT_EQ(life, r == 0 ? 40 : 59);
        // Follow that ray: it is the only one with its life when the others are gone.
        while (fireworks._getForceParticles().size() > 1) fireworks._update();
        while (!fireworks._getForceParticles().empty()) {
            EXPECT_GE(fireworks._getForceParticles().front()._speed, 4.1 - 1e-9);
            fireworks._update();
        }
    }
}

TEST(FireWorks, ASoftBurstComesNowAndAgainWithinASecond) {
    EffectFixture f;
    FireWorks fireworks(f.runtime);
    fireworks._showFireworks(true, 200, 100);
    EXPECT_EQ(fireworks._getParticles().size(), 30u);
    EXPECT_TRUE(fireworks._getForceParticles().empty());
    // The random source gives 0.5: the delayed forty come 650 ms later,
    // whether or not the owner updates meanwhile.
    f.runtime.advanceTime(600);
    f.runtime.step();  // 625 ms
    EXPECT_EQ(fireworks._getParticles().size(), 30u);
    f.runtime.step();  // 650 ms
    EXPECT_EQ(fireworks._getParticles().size(), 70u);
}

// With even odds (0.5 * 10 is not above 5) no burst scatters; with 0.9 each
// leaves ten sparks and one sparkle, and the sparkle falls for 90 frames.
TEST(FireWorks, ADyingBurstMayScatterIntoSparksAndAFallingSparkle) {
    EffectFixture f;
    FireWorks fireworks(f.runtime);
    f.randoms = {0.5, 0.5, 0.5, 0.0};  // one burst, 10 frames of life
    fireworks._showFireworks(true, 0, 0);
    while (fireworks._getParticles().size() > 29) {
        f.randoms = {0.9};  // every death scatters
        fireworks._update();
    }
    ASSERT_EQ(fireworks._getRedParticles().size(), 10u);
    ASSERT_EQ(fireworks._getSparkleParticles().size(), 1u);
    // Moved already in the frame of their birth.
    EXPECT_EQ(fireworks._getSparkleParticles()[0]._lifeCurrent, 89);
    double lastY = fireworks._getSparkleParticles()[0]._sprite->y();
    int frames = 1;
    while (!fireworks._getSparkleParticles().empty()) {
        fireworks._update();
        if (fireworks._getSparkleParticles().empty()) break;
        EXPECT_GT(fireworks._getSparkleParticles()[0]._sprite->y(), lastY);
        lastY = fireworks._getSparkleParticles()[0]._sprite->y();
        ++frames;
    }
    EXPECT_EQ(frames, 89);
}

// Removal puts the last particle in the dead one's place.
TEST(FireWorks, ADeadParticleIsReplacedByTheLast) {
    EffectFixture f;
    FireWorks fireworks(f.runtime);
    std::deque<double> lives;
    for (int i = 0; i < 30; ++i) {
        // The first ray dies first, the last lives longest.
        for (double v : {0.5, 0.5, 0.5, i == 0 ? 0.0 : (i == 29 ? 0.99 : 0.5)}) lives.push_back(v);
    }
    f.randoms = lives;
    fireworks._showForce(0, 0);
    auto* last = fireworks._getForceParticles().back()._sprite;
    for (int i = 0; i < 40; ++i) fireworks._update();
    ASSERT_EQ(fireworks._getForceParticles().size(), 29u);
    EXPECT_EQ(fireworks._getForceParticles().front()._sprite, last);
    EXPECT_EQ(fireworks._getGraphics()->numChildren(), 29u);
}
