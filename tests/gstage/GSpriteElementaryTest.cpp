/*
 * Checks the sprite node that keeps its own scale apart from the scale the renderer draws with:
 * the drawn value is the kept scale times an offset scale. Registration points go the other way,
 * out of the sprite and into the texture, where other sprites using that texture see them. Tests
 * write through the sprite or its transform interface, then read back both the sprite and the
 * underlying node. The later ones cover cleaning for reuse, disposal, and the variant that also
 * carries a layer index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/GTweenManager.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/GTexture.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureAtlas.h"

using morvi::foundation::GTweenManager;
using morvi::foundation::ITransform;
using morvi::gstage::GFilter;
using morvi::gstage::GSpriteElementary;
using morvi::gstage::GSpriteGstage;
using morvi::platform::BlendMode;
using morvi::platform::IntRect;
using morvi::platform::Node;
using morvi::platform::Rect;
using morvi::platform::TextureTrim;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// The renderer's own scale, as drawn.
double shownScaleX(const GSpriteElementary& s) { return static_cast<const Node&>(s).scaleX(); }
// The cast decides which scale is read: with a kept scale of 5 and an offset scale of 0.6 the
// sprite answers 5 and the node answers 3.
double shownScaleY(const GSpriteElementary& s) { return static_cast<const Node&>(s).scaleY(); }

}  // namespace

// The pivot belongs to the texture, so a sprite that never asked for one is still drawn with the
// pivot another sprite wrote.
TEST(GSpriteElementary, ARegistrationPointWrittenByOneNodeHoldsForAnother) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(100, 60));
    GSpriteElementary a, b;
    a._setTexture(t);
    a._setPivotOnTextureByPercent(0, 0);
    b._setTexture(t);  // centre: the texture keeps the pivot a wrote
    b.x(30);
    b.y(40);
    s.renderer.root().addChild(b);
    s.renderer.render();
    const auto& v = s.renderer.lastFrame().vertices();
    // One textured quad is two triangles, hence six vertices.
    ASSERT_EQ(v.size(), 6u);
    // With the pivot in the top left corner, the first vertex falls on the node's position. A
    // centred 100 x 60 picture would start at -20, 10 instead.
    EXPECT_FLOAT_EQ(v[0].x, 30);
    EXPECT_FLOAT_EQ(v[0].y, 40);
    // The centre stored nothing, and the dropped texture keeps its pivot.
    EXPECT_EQ(b._width(), 0);
    b._clean();
    EXPECT_EQ(t->pivotX(), -50);
}

TEST(GSpriteElementary, ARegistrationPointWithoutTextureWaitsForTheNextOne) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(100, 60), 2);
    GSpriteElementary sprite;
    sprite._setPivotOnTextureByPercent(0, 1);
    // Without a texture the sprite can do no more than remember the percentages; the texture is
    // written when it is set.
    EXPECT_EQ(t->pivotX(), 0);
    sprite._setTexture(t);
    // The pivot is the percentage minus one half, times the size in texture pixels: (0 - 0.5) *
    // 100 = -50 and (1 - 0.5) * 60 = 30. The sizes below are in design pixels, so the factor 2
    // makes them 200 and 120.
    EXPECT_EQ(t->pivotX(), -50);
    EXPECT_EQ(t->pivotY(), 30);
    EXPECT_EQ(sprite._width(), 200);
    EXPECT_EQ(sprite._height(), 120);
    // A later change goes into the current texture at once.
    sprite._setPivotOnTextureByPercent(1, 0);
    EXPECT_EQ(t->pivotX(), 50);
    EXPECT_EQ(t->pivotY(), -30);
}

TEST(GSpriteElementary, OffsetScaleMultipliesTheKeptScale) {
    GSpriteElementary s;
    s.scaleX(2);
    s._setOffsetScale(0.5);
    EXPECT_EQ(shownScaleX(s), 1);
    EXPECT_EQ(s.scaleX(), 2);
    EXPECT_EQ(s._getOffsetScale(), 0.5);
    // The drawn scale is worked out again from the kept 2. Were it derived from the drawn value of
    // 1, the earlier 0.5 could not be undone.
    s._setOffsetScale(1);
    EXPECT_EQ(shownScaleX(s), 2);
    s._setOffsetScale(0.6);
    s._setScale(3, 5);
    // 3 * 0.6 is compared with a tolerance because 0.6 has no exact binary form.
    EXPECT_DOUBLE_EQ(shownScaleX(s), 1.8);
    EXPECT_DOUBLE_EQ(shownScaleY(s), 3);
    EXPECT_EQ(s.scaleY(), 5);
}

// The tween reads and writes the kept scale, so it lands on its target of 3 whatever the offset
// scale is, and the node shows 3 * 0.5 = 1.5. Tweening the drawn scale would apply the offset
// twice.
TEST(GSpriteElementary, ATweenAnimatesTheKeptScaleUnderTheOffsetScale) {
    GSpriteElementary s;
    s._setOffsetScale(0.5);
    GTweenManager tweens;
    auto tween = tweens._getGTween(&s, 2);
    tween->_activatedScale(3, 3);
    tweens._update();
    tweens._update();
    EXPECT_DOUBLE_EQ(s.scaleX(), 3);
    EXPECT_DOUBLE_EQ(shownScaleX(s), 1.5);
    EXPECT_DOUBLE_EQ(shownScaleY(s), 1.5);
}

TEST(GSpriteElementary, TransformChannelsReachTheNode) {
    // One row per channel: write and read go through the interface a tween uses, and node looks
    // past the sprite at what the renderer gets.
    struct Channel {
        const char* name;
        std::function<void(ITransform&, double)> write;
        std::function<double(const ITransform&)> read;
        std::function<double(const Node&)> node;
    };
    const Channel channels[] = {
        {"x", [](ITransform& t, double v) { t.x(v); }, [](const ITransform& t) { return t.x(); },
         [](const Node& n) { return n.x(); }},
        {"y", [](ITransform& t, double v) { t.y(v); }, [](const ITransform& t) { return t.y(); },
         [](const Node& n) { return n.y(); }},
        {"alpha", [](ITransform& t, double v) { t.alpha(v); }, [](const ITransform& t) { return t.alpha(); },
         [](const Node& n) { return n.alpha(); }},
        {"rotation", [](ITransform& t, double v) { t.rotation(v); }, [](const ITransform& t) { return t.rotation(); },
         [](const Node& n) { return n.rotation(); }},
        {"scaleX", [](ITransform& t, double v) { t.scaleX(v); }, [](const ITransform& t) { return t.scaleX(); },
         [](const Node& n) { return n.scaleX(); }},
        {"scaleY", [](ITransform& t, double v) { t.scaleY(v); }, [](const ITransform& t) { return t.scaleY(); },
         [](const Node& n) { return n.scaleY(); }},
    };
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.name);
        GSpriteElementary sprite;
        ITransform& t = sprite;
        // 1.25 is exact in binary, so plain equality holds. The offset scale is still 1 here, so
        // the two scale channels arrive unchanged as well.
        c.write(t, 1.25);
        EXPECT_EQ(c.read(t), 1.25);
        EXPECT_EQ(c.node(sprite), 1.25);
    }
}

// Writes to this channel are dropped. A tween may still animate it: the channel stays at 0 and the
// x movement of the same tween is not disturbed.
TEST(GSpriteElementary, CustomTimeIsAlwaysZero) {
    GSpriteElementary s;
    ITransform& t = s;
    t.customTime(7);
    EXPECT_EQ(t.customTime(), 0);
    GTweenManager tweens;
    auto tween = tweens._getGTween(&s, 3);
    tween->_activatedCustomTime();
    tween->_activatedXY(30, 0);
    for (int i = 0; i < 3; ++i) tweens._update();
    EXPECT_EQ(t.customTime(), 0);
    EXPECT_EQ(s.x(), 30);
}

TEST(GSpriteElementary, WidthAndHeightStretchToDisplaySizeWithoutTouchingTheKeptScale) {
    NullScene s;
    // 25 texture pixels at scale factor 2: 50 design pixels wide.
    auto t = s.renderer.textures().createTexture("t", solidPicture(25, 10), 2);
    GSpriteElementary sprite;
    sprite._width(120);
    EXPECT_EQ(sprite._width(), 0);  // no texture: 0, whatever was stored
    EXPECT_EQ(shownScaleX(sprite), 1);
    sprite._setTexture(t);
    sprite._setOffsetScale(0.5);
    sprite._width(200);
    sprite._height(40);
    // The stretch is the wanted size over the texture's size, times the offset scale: 200 / 50 *
    // 0.5 = 2 across and 40 / 20 * 0.5 = 1 down.
    EXPECT_DOUBLE_EQ(shownScaleX(sprite), 2);
    EXPECT_DOUBLE_EQ(shownScaleY(sprite), 1);
    EXPECT_EQ(sprite.scaleX(), 1);
    // The getter gives back the requested 200, although the offset scale makes the drawn width
    // 100.
    EXPECT_EQ(sprite._width(), 200);
    EXPECT_EQ(sprite._height(), 40);
    // A later scale write replaces the stretch.
    sprite.scaleX(1);
    // The kept scale was already 1, yet writing it again takes effect: the node goes back to 1 *
    // 0.5.
    EXPECT_DOUBLE_EQ(shownScaleX(sprite), 0.5);
}

TEST(GSpriteElementary, ColourFilterAndBlend) {
    GSpriteElementary s;
    s.alpha(0.3);
    s._setColor(0xFF8000);
    EXPECT_EQ(s.red(), 1);
    // The colour is split into bytes and divided by 255: 0x80 is 128. It carries no alpha, so the
    // 0.3 set before stays.
    EXPECT_DOUBLE_EQ(s.green(), 128 / 255.0);
    EXPECT_EQ(s.blue(), 0);
    EXPECT_EQ(s.alpha(), 0.3);
    GFilter grey;
    s._filter(&grey);
    EXPECT_TRUE(s.desaturate());
    // Called without a filter, it switches the grey off again.
    s._filter();
    EXPECT_FALSE(s.desaturate());
    s.blendMode(BlendMode::Add);
    EXPECT_EQ(s.blendMode(), BlendMode::Add);
}

TEST(GSpriteElementary, ANewNodeTakesNoTaps) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(40, 40));
    GSpriteElementary parent;
    GSpriteElementary child;
    parent._setTexture(t);
    child._setTexture(t);
    parent.x(50);
    parent.y(50);
    // The child sits at the parent's origin, so both pictures cover the tested point.
    parent.addChild(child);
    s.renderer.root().addChild(parent);
    EXPECT_FALSE(parent.mouseEnabled());
    EXPECT_FALSE(parent.mouseChildren());
    EXPECT_EQ(s.renderer.hitTest(50, 50), nullptr);
    parent.mouseEnabled(true);
    // The parent is hit and not the child on top of it, because mouseChildren is still off.
    EXPECT_EQ(s.renderer.hitTest(50, 50), &parent);
}

namespace {

// Everything a user of a pooled sprite can see of it.
struct Seen {
    // Kept and drawn scale are both recorded, since a clean that reset one and left the other
    // would otherwise go unnoticed.
    double x, y, scaleX, scaleY, shownScaleX, shownScaleY, rotation, alpha, red, green, blue, offsetScale, width,
        height;
    bool visible, active, desaturate, mouseEnabled, mouseChildren, hasTexture, clipped, hasHitArea;
    BlendMode blend;
    // Compares member by member and exactly, so a field added to the struct joins the comparison
    // without further work.
    bool operator==(const Seen&) const = default;
};

Seen seen(const GSpriteElementary& s) {
    // The values are matched by position, so their order has to follow the members of Seen. Two
    // swapped doubles would still compile.
    return Seen{s.x(),          s.y(),          s.scaleX(),        s.scaleY(),         shownScaleX(s),
                shownScaleY(s), s.rotation(),   s.alpha(),         s.red(),            s.green(),
                s.blue(),       s._getOffsetScale(), s._width(),   s._height(),        s.visible(),
                s.active(),     s.desaturate(), s.mouseEnabled(),  s.mouseChildren(),  s._getGTexture() != nullptr,
                s.clipRect().has_value(),       s.hitArea().has_value(), s.blendMode()};
}

// Changes every field that _clean resets.
void dirty(GSpriteElementary& s, const std::shared_ptr<morvi::platform::Texture>& t) {
    // Static, so the pointer handed to the sprite stays valid after this function returns.
    static GFilter grey;
    // Set before the texture, so this also runs the waiting path: the pivot reaches t with the
    // next call.
    s._setPivotOnTextureByPercent(0, 1);
    s._setTexture(t);
    s.x(3);
    s.y(4);
    s._setOffsetScale(0.7);
    s._setScale(2, 3);
    // Comes after the scale writes, which would replace the stretch.
    s._width(90);
    s.rotation(1);
    s.alpha(0.2);
    s._setColor(0x102030);
    // Comes after the colour, which writes red too.
    s.red(3);
    s.visible(false);
    s.active(false);
    s._filter(&grey);
    s.blendMode(BlendMode::Screen);
    s.mouseEnabled(true);
    s.mouseChildren(true);
    s.clipRect(Rect{0, 0, 5, 5});
    s.hitArea(Rect{0, 0, 5, 5});
}

}  // namespace

TEST(GSpriteElementary, CleanBringsBackTheHandOutState) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(40, 20));
    auto other = s.renderer.textures().createTexture("other", solidPicture(40, 20));
    // The reference is a newly built sprite, so a changed default needs no change here.
    const GSpriteElementary fresh;
    GSpriteElementary sprite;
    GSpriteElementary child;
    sprite.addChild(child);
    dirty(sprite, t);
    // Guards the test itself: if dirty had no visible effect, the comparison after the clean would
    // prove nothing.
    ASSERT_NE(seen(sprite), seen(fresh));
    sprite._clean();
    EXPECT_EQ(seen(sprite), seen(fresh));
    EXPECT_EQ(child.parent(), &sprite);  // children stay
    EXPECT_EQ(t->pivotY(), 10);          // the dropped texture keeps its pivot
    // The registration point is the centre again: the next texture is not written.
    sprite._setTexture(other);
    EXPECT_EQ(other->pivotX(), 0);
    // Neither the stretched width of 90 nor the size stored with the old texture is carried over
    // to the new one.
    EXPECT_EQ(sprite._width(), 0);
}

TEST(GSpriteElementary, DisposeLeavesTheSceneForGood) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(4, 4));
    GSpriteElementary sprite, child;
    sprite._setTexture(t);
    sprite.addChild(child);
    s.renderer.root().addChild(sprite);
    // Disposing cuts the links both ways, to the parent and to the children, and lets go of the
    // texture. The child is detached, not destroyed; it still belongs to the test.
    sprite.dispose();
    EXPECT_EQ(sprite.parent(), nullptr);
    EXPECT_EQ(sprite.numChildren(), 0u);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(sprite._getGTexture(), nullptr);
}

TEST(GSpriteGstage, IsItsOwnLayerNodeAndCleansItsLayer) {
    GSpriteGstage sprite;
    EXPECT_EQ(sprite._layerIndex(), 0);
    sprite._layerIndex(4);
    sprite.x(10);
    morvi::gstage::ILayerNode& node = sprite;
    EXPECT_EQ(node._layerIndex(), 4);
    EXPECT_EQ(node._node(), &sprite);
    // The layer index is reset along with the inherited state. Otherwise a reused sprite whose
    // user sets no index would land in layer 4.
    sprite._clean();
    EXPECT_EQ(sprite._layerIndex(), 0);
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_FALSE(sprite.mouseChildren());
}
