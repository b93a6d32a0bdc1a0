/*
 * Pins down the order and lifetime rules of the animation list, of the plain linked list, and of
 * the camera listener and effect lists. Walks run from the newest element to the oldest, and
 * elements may add, remove or destroy themselves or others while a walk is under way. Test
 * elements write their names into a shared log, which is cleared between passes so that each
 * string shows one walk. The lists hold plain pointers to elements that the tests own.
 */
#include "gstage/AnimationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {
namespace {

using test::Probe;

TEST(AnimationManager, UpdatesNewestFirstAndStartsAnimationsAddedDuringTheWalkNextTime) {
    AnimationManager m(nullptr, nullptr, nullptr);
    std::string log;
    Probe a("A", &log), b("B", &log), c("C", &log);
    a.onUpdate = [&](Probe& self) {
        // New animations go in at the front, behind the point the walk has reached. C is therefore
        // initialised at once but first updated in the next pass. The check for the first update
        // keeps C from being added twice.
        if (self.updates == 1) self._m_animationManager->_addAnimation(&c);
    };
    m._addAnimation(&a);
    m._addAnimation(&b);
    EXPECT_EQ(log, "init A,init B,");
    log.clear();
    m._update();
    EXPECT_EQ(log, "B,A,init C,");
    log.clear();
    m._update();
    EXPECT_EQ(log, "C,B,A,");
    EXPECT_EQ(m.count(), 3);
}

TEST(AnimationManager, RemovalTakesEffectWhenTheWalkComesToTheAnimation) {
    AnimationManager m(nullptr, nullptr, nullptr);
    std::string log;
    Probe older("B", &log), a("A", &log), self("S", &log);
    a.onUpdate = [&](Probe& s) {
        if (s.updates == 1) m._removeAnimation(&older);
    };
    self.onUpdate = [&](Probe& s) {
        if (s.updates == 1) s._remove();
    };
    // Added in this order, the walk meets S, then A, then the older one, which logs as "B". It is
    // thus still ahead of the walk when A flags it, and never gets its update.
    m._addAnimation(&older);
    m._addAnimation(&a);
    m._addAnimation(&self);
    log.clear();
    m._update();
    // The older one is unlinked by this walk; the one that removed itself, which the walk has passed, by the next.
    EXPECT_EQ(log, "S,A,");
    EXPECT_EQ(m.count(), 2);
    EXPECT_FALSE(older._systemRemoveFromUpdate()) << "the unlink clears the flag";
    EXPECT_EQ(older._next(), nullptr);
    log.clear();
    m._update();
    EXPECT_EQ(log, "A,");
    EXPECT_EQ(m.count(), 1);
}

TEST(AnimationManager, AnAnimationIsRemovedOnceAndNeverInitialisedAgain) {
    AnimationManager m(nullptr, nullptr, nullptr);
    Probe a;
    m._addAnimation(&a);
    EXPECT_EQ(a._m_animationManager, &m);
    m._removeAnimation(&a);
    EXPECT_EQ(a._m_animationManager, nullptr) << "the managers go with the first removal";
    EXPECT_TRUE(a.removed());
    // A second removal throws even though no walk has unlinked the animation yet.
    EXPECT_THROW(a._remove(), platform::IllegalOperationError);
    // This walk unlinks the animation, so the error that follows is about initialising it again
    // and not about its still being linked.
    m._update();
    try {
        m._addAnimation(&a);
        FAIL() << "a removed animation was initialised again";
    } catch (const platform::IllegalOperationError& e) {
        // The text is compared as well, because adding an element that is already linked throws
        // the same type.
        EXPECT_STREQ(e.what(), "ALe Ale inicializujes z inicializovanu animaciu");
    }
    EXPECT_EQ(m.count(), 0);
}

TEST(AnimationManager, AnimationsGetTheManagersOfTheStageBuiltLast) {
    // Animations take their managers once, at construction. A stage built later does not fill them
    // in, which is checked again below while the stage exists.
    Probe before;
    EXPECT_EQ(before._m_tween, nullptr);
    {
        test::StageFixture f;
        Probe during;
        EXPECT_NE(during._m_button, nullptr);
        EXPECT_NE(during._m_layer, nullptr);
        EXPECT_NE(during._m_tween, nullptr);
        EXPECT_NE(during._m_sprite, nullptr);
        EXPECT_NE(during._m_sheet, nullptr);
        EXPECT_NE(during._m_timeOut, nullptr);
        EXPECT_NE(during._m_animationManager, nullptr);
        EXPECT_NE(during._m_globalEffectManager, nullptr);
        EXPECT_EQ(before._m_tween, nullptr) << "built before the stage: none";
    }
    // The inner scope has ended the stage, so an animation built now finds null again and not a
    // pointer to a destroyed manager.
    Probe after;
    EXPECT_EQ(after._m_animationManager, nullptr) << "the stage that is gone leaves nothing behind";
}

TEST(AnimationManager, AnAnimationDestroyedWhileLinkedLeavesTheList) {
    AnimationManager m(nullptr, nullptr, nullptr);
    std::string log;
    Probe a("A", &log);
    auto dropped = std::make_unique<Probe>("D", &log);
    auto selfDestroying = std::make_unique<Probe>("S", &log);
    m._addAnimation(&a);
    m._addAnimation(dropped.get());
    m._addAnimation(selfDestroying.get());
    dropped->_remove();
    // The destructor has to take the animation out of the list itself; otherwise the next walk
    // would follow a pointer into freed memory.
    dropped.reset();  // flagged but not yet unlinked
    selfDestroying->onUpdate = [&](Probe&) { selfDestroying.reset(); };
    log.clear();
    m._update();
    // The walk stood on the destroyed one: it ends there for this pass.
    EXPECT_EQ(log, "S,");
    // Both destroyed animations are gone from the list. A is still linked but missed this pass,
    // and it gets its update in the next one.
    EXPECT_EQ(m.count(), 1);
    log.clear();
    m._update();
    EXPECT_EQ(log, "A,");
}

TEST(AnimationManager, CameraOffsetReachesTheListenersInOrder) {
    struct Listener : ITweenCameraOffset {
        std::string name;
        std::string* log;
        Listener(std::string n, std::string* l) : name(std::move(n)), log(l) {}
        void _setCameraOffset(double x, double y) override {
            *log += name + "(" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + ")";
        }
    };
    AnimationManager m(nullptr, nullptr, nullptr);
    std::string log;
    Listener l1("L1", &log), l2("L2", &log), l3("L3", &log), stranger("X", &log);
    // The offset is stored even with no listener, and registering later does not replay it: the
    // log below holds only the call with (5,6).
    m._setCameraOffset(3, 4);
    EXPECT_EQ(m._cameraOffsetX(), 3);
    EXPECT_EQ(m._cameraOffsetY(), 4);
    m._registerTweenCameraOffset(&l1);
    m._registerTweenCameraOffset(&l2);
    m._registerTweenCameraOffset(&l3);
    // The last listener fills the gap, so L1, L2, L3 becomes L3, L2. Registration order does not
    // survive a removal.
    m._unregisterTweenCameraOffset(&l1);
    // A listener that was never registered is ignored and leaves the others in place.
    m._unregisterTweenCameraOffset(&stranger);
    m._setCameraOffset(5, 6);
    EXPECT_EQ(log, "L3(5,6)L2(5,6)");
    m._unregisterTweenCameraOffset(&l2);  // the last one: just dropped
    EXPECT_EQ(m.cameraOffsetListeners(), std::vector<ITweenCameraOffset*>{&l3});
}

TEST(LinkedList, RemovalAtOnceWhileTheWalkStandsOnAnElementEndsThatPass) {
    struct Element : List {
        std::string name;
        std::string* log;
        std::function<void()> onUpdate;
        Element(std::string n, std::string* l) : name(std::move(n)), log(l) {}
        void _update() override {
            *log += name + ",";
            if (onUpdate) onUpdate();
        }
    };
    LinkedList list;
    std::string log;
    Element a("A", &log), b("B", &log), c("C", &log);
    list._addList(&a);
    list._addList(&b);
    list._addList(&c);
    // This removal unlinks at once, where an animation is only flagged until a walk reaches it.
    // The walk loses its way on from B, so A is not updated until the next pass.
    b.onUpdate = [&] { list._removeList(&b); };
    list._update();
    EXPECT_EQ(log, "C,B,");
    EXPECT_EQ(list.count(), 2);
    log.clear();
    list._update();
    EXPECT_EQ(log, "C,A,");
    EXPECT_THROW(list._addList(&a), platform::IllegalOperationError) << "already linked";
    list._removeList(&b);  // not linked: ignored
    EXPECT_EQ(list.count(), 2);
}

TEST(GlobalEffectManager, UpdatesFromTheLastEffectAndDropsRemovedOnes) {
    struct Effect : GlobalEffect {
        std::string name;
        std::string* log;
        Effect(std::string n, std::string* l) : name(std::move(n)), log(l) {}
        void _update() override { *log += name + ","; }
        platform::Camera* camera() const { return m_camera; }
    };
    platform::Camera camera;
    GlobalEffectManager m(&camera);
    std::string log;
    Effect a("a", &log), b("b", &log), c("c", &log);
    m._addEffect(&a);
    m._addEffect(&b);
    m._addEffect(&c);
    EXPECT_EQ(b.camera(), &camera);
    // Setting the flag is enough: the next walk skips b without an update and drops it in the same
    // pass, taking the count from three to two.
    b._removed = true;
    m._update();
    EXPECT_EQ(log, "c,a,");
    EXPECT_EQ(m.numEffects(), 2u);
}

}  // namespace
}  // namespace morvi::gstage
