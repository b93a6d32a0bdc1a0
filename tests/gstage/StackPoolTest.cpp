/*
 * Checks the rules of a pool that builds its objects in steps, cleans what comes back and hands
 * out the latest return first. The pool's pointer is followed as the count of objects out: it
 * rises with a take, falls with a return, and decides when the pool grows or refuses. The last
 * test puts sprites through the same cycle and looks at the state they come back in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "gstage/PoolGSpriteGStage.h"
#include "gstage/StackPool.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"

using morvi::gstage::GSpriteGstage;
using morvi::gstage::PoolGSpriteGStage;
using morvi::gstage::StackPool;
using morvi::platform::IllegalOperationError;
using morvi::platform::Node;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// Counts its cleanings and carries its build number, so a test can tell which object it was handed
// and how often it was reset.
struct Item {
    int cleans = 0;
    int built = 0;
    void _clean() { ++cleans; }
};

}  // namespace

TEST(StackPool, GrowsByWholeStepsOnlyWhenEveryObjectIsOut) {
    int built = 0;
    StackPool<Item> pool(3, 2, [&] {
        auto item = std::make_unique<Item>();
        item->built = ++built;
        return item;
    });
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool.size(), 3);
    std::set<Item*> out;
    for (int i = 0; i < 3; ++i) out.insert(pool.take());
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.pointer(), 3);
    // All three are out, so this take builds two more, numbers 4 and 5, before it hands one over.
    Item* fourth = pool.take();
    EXPECT_EQ(fourth->built, 4);  // the first of the new step
    EXPECT_EQ(pool.size(), 5);
    EXPECT_EQ(built, 5);
    // Uses up the other object of that step, so the size stays at 5. The sixth take finds none
    // left and grows the pool to 7.
    pool.take();
    EXPECT_EQ(pool.size(), 5);
    pool.take();
    EXPECT_EQ(pool.size(), 7);
}

TEST(StackPool, TheLastGivenBackIsTheNextHandedOutAndComesBackCleaned) {
    StackPool<Item> pool(4, 4);
    Item* a = pool.take();
    Item* b = pool.take();
    pool.giveBack(a);
    pool.giveBack(b);
    EXPECT_EQ(a->cleans, 1);
    EXPECT_EQ(b->cleans, 1);
    EXPECT_EQ(pool.pointer(), 0);
    // b went back last and so comes out first, ahead of a.
    EXPECT_EQ(pool.take(), b);
    EXPECT_EQ(pool.take(), a);
    pool.giveBack(nullptr);  // ignored
    EXPECT_EQ(pool.pointer(), 2);
}

TEST(StackPool, APoolThatNeverGrowsRefusesWhenEmpty) {
    // Zero and a negative step both mean a fixed size.
    for (int step : {0, -1}) {
        SCOPED_TRACE(step);
        StackPool<Item> pool(2, step);
        Item* a = pool.take();
        pool.take();
        EXPECT_THROW(pool.take(), IllegalOperationError);
        EXPECT_EQ(pool.size(), 2);
        // The refused take has done no harm: a return makes the pool usable again.
        pool.giveBack(a);
        EXPECT_EQ(pool.take(), a);
    }
}

TEST(StackPool, MoreGivenBackThanHandedOutIsRefused) {
    StackPool<Item> pool(2, 2);
    Item stranger;
    // Nothing is out yet, so any return is one too many.
    EXPECT_THROW(pool.giveBack(&stranger), IllegalOperationError);
    // Given back twice, an object is handed out twice, and nothing breaks.
    Item* a = pool.take();
    // With two objects out there is room for two returns, which lets a go back twice.
    pool.take();
    pool.giveBack(a);
    pool.giveBack(a);
    EXPECT_EQ(pool.take(), a);
    EXPECT_EQ(pool.take(), a);
}

TEST(PoolGSpriteGStage, HandsOutATexturedSpriteInALayerAndTakesItBackDetached) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(8, 8));
    PoolGSpriteGStage pool(100, 20);
    GSpriteGstage* sprite = pool._getObject(3, t);
    EXPECT_EQ(sprite->_layerIndex(), 3);
    EXPECT_EQ(sprite->_getGTexture(), t);
    Node layer;
    layer.addChild(*sprite);
    // The layer and x are set to values other than 0, so the zeros after the return show a real
    // reset.
    sprite->x(12);
    pool._setObject(sprite);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(layer.numChildren(), 0u);
    EXPECT_EQ(sprite->_layerIndex(), 0);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(sprite->_getGTexture(), nullptr);
    pool._setObject(nullptr);
    EXPECT_EQ(pool._getObject(0, nullptr), sprite);
    // One sprite is already out, so these make 101 in all. That is one more than the first 100 and
    // brings a single step of 20.
    for (int i = 0; i < 100; ++i) pool._getObject(0, nullptr);
    EXPECT_EQ(pool.size(), 120);
}
