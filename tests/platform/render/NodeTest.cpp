/*
 * Checks the rules of the scene tree on bare nodes, without a renderer: child order, a single
 * parent, no cycles, and what transforms, colours and mesh lists come to. The tests own the nodes
 * and parents only refer to them, so a node that dies must undo its links on both sides. Refused
 * calls are followed by a look at the tree, since an error must leave it as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/render/Node.h"

using morvi::platform::IllegalOperationError;
using morvi::platform::Node;

namespace {

// Joins the child names from back to front, index 0 being the rearmost; one-letter names let "zxy"
// stand for a whole order.
std::string names(const Node& parent) {
    std::string out;
    for (std::size_t i = 0; i < parent.numChildren(); ++i) out += parent.getChildAt(i)->name();
    return out;
}

}  // namespace

TEST(Node, AddingMovesANodeFromItsOldParentAndPutsItOnTop) {
    Node a("a"), b("b"), x("x"), y("y"), z("z");
    a.addChild(x);
    a.addChild(y);
    a.addChild(z);
    b.addChild(x);  // leaves a
    EXPECT_EQ(names(a), "yz");
    EXPECT_EQ(names(b), "x");
    EXPECT_EQ(x.parent(), &b);
    a.addChild(y);  // added again: one copy, on top
    EXPECT_EQ(names(a), "zy");
    a.addChildAt(x, 1);
    EXPECT_EQ(names(a), "zxy");
    EXPECT_EQ(b.numChildren(), 0u);
    // Taking y out of "zxy" leaves "zx", and index 0 then puts it in front of both letters.
    a.addChildAt(y, 0);  // the index counts after y left its place
    EXPECT_EQ(names(a), "yzx");
    // z is a child already, so only two others remain once it is taken out and 2 is the highest
    // index. The refusal has to come before z is removed, as the unchanged order shows.
    EXPECT_THROW(a.addChildAt(z, 3), IllegalOperationError);
    EXPECT_EQ(names(a), "yzx");
}

TEST(Node, RemovingANodeThatIsNotAChildChangesNothing) {
    Node a("a"), b("b"), x("x"), y("y");
    a.addChild(x);
    b.addChild(y);
    EXPECT_FALSE(a.removeChild(y));
    EXPECT_EQ(y.parent(), &b);
    EXPECT_EQ(names(a), "x");
    EXPECT_FALSE(a.removeChild(a));
    EXPECT_TRUE(a.removeChild(x));
    EXPECT_EQ(x.parent(), nullptr);
    EXPECT_FALSE(a.removeChild(x));
}

TEST(Node, MovesToFrontAndBackWithinItsParent) {
    Node p("p"), x("x"), y("y"), z("z"), loose("l");
    for (Node* n : {&x, &y, &z}) p.addChild(*n);
    x.moveToFront();
    EXPECT_EQ(names(p), "yzx");
    z.moveToBack();
    EXPECT_EQ(names(p), "zyx");
    // Both nodes are at their ends already, so these moves change nothing.
    z.moveToBack();
    x.moveToFront();
    EXPECT_EQ(names(p), "zyx");
    loose.moveToFront();  // no parent: nothing happens
    EXPECT_EQ(loose.parent(), nullptr);
}

TEST(Node, RefusesToHoldItselfOrAnAncestor) {
    Node a("a"), b("b"), c("c");
    a.addChild(b);
    b.addChild(c);
    // This would close the ring a, b, c, a, and a walk down the tree would never end.
    EXPECT_THROW(c.addChild(a), IllegalOperationError);
    EXPECT_THROW(b.addChild(b), IllegalOperationError);
    EXPECT_EQ(c.numChildren(), 0u);
    EXPECT_TRUE(a.contains(c));
    // A node counts as containing itself.
    EXPECT_TRUE(a.contains(a));
    EXPECT_FALSE(c.contains(a));
    EXPECT_THROW(a.getChildAt(1), IllegalOperationError);
}

TEST(Node, ADestroyedNodeLeavesItsParentAndFreesItsChildren) {
    Node parent("p"), kept("k");
    auto child = std::make_unique<Node>("c");
    auto holder = std::make_unique<Node>("h");
    parent.addChild(*child);
    parent.addChild(*holder);
    holder->addChild(kept);
    child.reset();
    EXPECT_EQ(names(parent), "h");
    // kept outlives its parent here, so its parent pointer has to be cleared; it can then be added
    // elsewhere.
    holder.reset();
    EXPECT_EQ(parent.numChildren(), 0u);
    EXPECT_EQ(kept.parent(), nullptr);
    parent.addChild(kept);
    parent.removeChildren();
    EXPECT_EQ(kept.parent(), nullptr);
    EXPECT_EQ(parent.numChildren(), 0u);
}

TEST(Node, WorldTransformScalesTurnsClockwiseAndMirrors) {
    Node parent, child;
    parent.x(100);
    parent.y(50);
    parent.rotation(std::acos(-1.0) / 2);  // a quarter turn clockwise on screen: right becomes down
    parent.addChild(child);
    child.x(10);
    child.scaleX(-2);  // mirrored
    const auto m = child.worldTransform();
    // The child sits 10 to the right of its parent, which the quarter turn makes 10 down: (100, 50
    // + 10).
    EXPECT_NEAR(m.applyX(0, 0), 100, 1e-9);
    EXPECT_NEAR(m.applyY(0, 0), 60, 1e-9);
    EXPECT_NEAR(m.applyX(1, 0), 100, 1e-9);  // local right: mirrored to the left, then turned to up
    // Local x 1 becomes -2 by the scale and 10 - 2 = 8 by the position; turned, that is 8 below
    // the parent, so 58.
    EXPECT_NEAR(m.applyY(1, 0), 58, 1e-9);
}

TEST(Node, TintAndColourResetWriteTheMultipliers) {
    Node n;
    n.alpha(0.5);
    // Each colour byte is divided by 255, so 0x80 gives 128 / 255. The alpha is left alone,
    // whereas resetColor() puts it back to 1 as well.
    n.tint(0xFF8000);
    EXPECT_DOUBLE_EQ(n.red(), 1);
    EXPECT_NEAR(n.green(), 128 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(n.blue(), 0);
    EXPECT_DOUBLE_EQ(n.alpha(), 0.5);
    n.resetColor();
    EXPECT_EQ(std::vector<double>({n.red(), n.green(), n.blue(), n.alpha()}), std::vector<double>({1, 1, 1, 1}));
}

TEST(Node, MeshListsMustPairUpInWholeTriangles) {
    Node n;
    // Six numbers are three corners but four are only two, so the lists do not pair up. In the
    // next call they do, but two corners make no triangle.
    EXPECT_THROW(n.mesh(nullptr, std::vector<float>(6), std::vector<float>(4)), IllegalOperationError);
    EXPECT_THROW(n.mesh(nullptr, std::vector<float>(4), std::vector<float>(4)), IllegalOperationError);
    n.mesh(nullptr, std::vector<float>(12), std::vector<float>(12));
    EXPECT_TRUE(n.isMesh());
    EXPECT_EQ(n.meshVertices().size(), 12u);
    // Setting a plain texture, even none, ends the mesh and drops its corners.
    n.texture(nullptr);
    EXPECT_FALSE(n.isMesh());
    EXPECT_TRUE(n.meshVertices().empty());
}
