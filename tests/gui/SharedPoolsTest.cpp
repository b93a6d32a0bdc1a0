/*
 * Exercises the object pools for elementary sprites, GUI sprites and planes. A pool is built with
 * a starting size and a growth step, hands objects out through _getObject and takes them back
 * through _setObjectToPool. Returned objects are detached and reset, and the last one returned is
 * the next one handed out. The tests follow size() for the capacity and pointer() for the number
 * of objects currently out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gui/PoolGSpriteElementary.h"
#include "gui/PoolGSpriteGUI.h"
#include "gui/PoolPlane.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"

using morvi::gstage::GSpriteElementary;
using morvi::gstage::Plane;
using morvi::gui::GSpriteGUI;
using morvi::gui::PoolGSpriteElementary;
using morvi::gui::PoolGSpriteGUI;
using morvi::gui::PoolPlane;
using morvi::platform::IllegalOperationError;
using morvi::platform::Node;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

// Growth happens on the request that finds the pool empty, not on the one that empties it. The
// 151st request raises 150 to 200, the 49 after it use that step up, and the 201st request raises
// it to 250. The pairwise check then proves that no sprite was handed out twice.
TEST(PoolGSpriteElementary, GrowsByFiftyWhenTheHundredAndFiftyAreOut) {
    PoolGSpriteElementary pool(150, 50);
    std::vector<GSpriteElementary*> out;
    for (int i = 0; i < 150; ++i) out.push_back(pool._getObject());
    EXPECT_EQ(pool.size(), 150);
    out.push_back(pool._getObject());
    EXPECT_EQ(pool.size(), 200);
    for (int i = 0; i < 49; ++i) out.push_back(pool._getObject());
    EXPECT_EQ(pool.size(), 200);
    out.push_back(pool._getObject());
    EXPECT_EQ(pool.size(), 250);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j) ASSERT_NE(out[i], out[j]);
}

TEST(PoolGSpriteElementary, ASpriteComesBackDetachedCleanAndIsTheNextOut) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(20, 20));
    PoolGSpriteElementary pool(150, 50);
    GSpriteElementary* a = pool._getObject(t);
    GSpriteElementary* b = pool._getObject(t);
    EXPECT_EQ(a->_getGTexture(), t);
    Node holder;
    holder.addChild(*a);
    // From here each property is moved off its default, so that the checks after the return can
    // tell a reset from a value that was never touched.
    a->_setPivotOnTextureByPercent(0, 0);
    a->_setOffsetScale(0.6);
    a->alpha(0.1);
    a->x(7);
    a->y(8);
    a->mouseEnabled(true);
    a->mouseChildren(true);
    pool._setObjectToPool(a);
    pool._setObjectToPool(b);
    // Null is ignored; the pointer check below would not read 0 if it counted as a return.
    pool._setObjectToPool(nullptr);
    EXPECT_EQ(holder.numChildren(), 0u);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->_getGTexture(), nullptr);
    EXPECT_EQ(a->_getOffsetScale(), 1);
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->y(), 0);
    EXPECT_FALSE(a->mouseEnabled());
    EXPECT_FALSE(a->mouseChildren());
    EXPECT_EQ(pool.pointer(), 0);
    // b went back after a, so it comes out first and a follows.
    EXPECT_EQ(pool._getObject(), b);
    // The registration point went back to the centre: this texture keeps its pivot.
    GSpriteElementary* again = pool._getObject(t);
    EXPECT_EQ(again, a);
    // Half of the 20-pixel picture, negated.
    EXPECT_EQ(t->pivotX(), -10);
    EXPECT_EQ(again->_width(), 0);
}

// The layer id and depth are only recorded on the sprite. It has no parent until a caller adds it
// to a layer, and the call without arguments leaves both at 0.
TEST(PoolGSpriteGUI, HandsOutForALayerAndDepthWithoutPlacing) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(20, 20));
    PoolGSpriteGUI pool(50, 50);
    GSpriteGUI* g = pool._getObject(5, t, 12);
    EXPECT_EQ(g->_getLayerId(), 5);
    EXPECT_EQ(g->_getDepthAbsolute(), 12);
    EXPECT_EQ(g->_getGTexture(), t);
    EXPECT_TRUE(g->_isTop());
    EXPECT_EQ(g->parent(), nullptr);
    GSpriteGUI* plain = pool._getObject();
    EXPECT_EQ(plain->_getLayerId(), 0);
    EXPECT_EQ(plain->_getDepthAbsolute(), 0);
    EXPECT_EQ(plain->_getGTexture(), nullptr);
}

TEST(PoolPlane, BuildsPlanesWithTheirOwnPhaseAndTakesThemBackDetached) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("weed", solidPicture(10, 30));
    // Declared before the pool because the pool's number source captures it by reference.
    double next = 0;
    PoolPlane pool(10, 10, [&] {
        next += 0.05;
        return next;
    });
    EXPECT_EQ(pool.size(), 10);
    Plane* p = pool._getObject(t);
    // The first plane out was also the first built, so it carries the first number drawn, 0.05,
    // scaled by 3.14.
    EXPECT_DOUBLE_EQ(p->_iterator, 0.05 * 3.14);
    EXPECT_EQ(p->_getGTexture(), t);
    p->_strong = 12;
    Node holder;
    holder.addChild(*p);
    pool._setObjectToPool(p);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->_strong, 20);
    EXPECT_EQ(p->_getGTexture(), nullptr);
    // With p back, the first ten requests empty the pool and the eleventh adds the step of ten.
    for (int i = 0; i < 11; ++i) pool._getObject();
    EXPECT_EQ(pool.size(), 20);
    // A pool without a number source is refused at construction.
    EXPECT_THROW(PoolPlane(1, 1, nullptr), IllegalOperationError);
}
