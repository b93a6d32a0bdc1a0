/*
 * Drives the stage's invisible tap rectangles with simulated pointer input and checks who hears a
 * press or release, and in which order. A test builds its own Taps, adds rectangles at
 * design-pixel positions, then presses and releases, with one runtime step after each pointer
 * call. Signals from a rectangle and from the manager append to one string, so a single comparison
 * covers order, user data and silence together. The later tests cover what outlives one tap: the
 * pool of rectangles, the shared debug texture and the disposed manager.
 */
#include "gstage/ButtonPlaceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::gstage {
namespace {

using test::Probe;
using test::StageFixture;

// The stage's tap areas, with every signal written to one log as
// "<signal>:<user data>", "-" for none.
struct Taps {
    StageFixture f;
    Probe probe;
    // Bound through probe, so probe has to stay declared above it; members are initialised in
    // declaration order.
    ButtonPlaceManager& manager = *probe._m_button;
    std::string log;

    // The handlers capture this, so a Taps must stay where it was built: a copy would leave them
    // writing to the first object's log.
    Taps() {
        manager.SIGNAL_MOUSE_DOWN_BUTTONS.add([this](const UserData& d, bool) { log += "DOWN:" + name(d) + " "; });
        manager.SIGNAL_MOUSE_UP_BUTTONS.add([this](const UserData& d, bool) { log += "UP:" + name(d) + " "; });
    }
    static std::string name(const UserData& d) { return d.has() ? d.as<std::string>("?") : "-"; }
    // An empty string becomes empty UserData, which the log shows as "-". The position is the
    // centre, so the default 70 at x 100 covers 65 to 135.
    GuiButton* add(const std::string& data, double x, double y, std::int32_t size = 70, bool back = false) {
        GuiButton* b = manager._addRectangle(data.empty() ? UserData{} : UserData(data), size, size, back);
        b->x(x);
        b->y(y);
        return b;
    }
    // Tags are written in lower-case form ("a.down") to tell the rectangle's own signals from the
    // manager's "DOWN". A rectangle that skips this call never has its signals read, which is a
    // case of its own below.
    void listen(GuiButton* b, const std::string& tag) {
        b->_signalMouseDown().add([this, tag](const UserData& d, bool) { log += tag + ".down:" + name(d) + " "; });
        b->_signalMouseUp().add([this, tag](const UserData& d, bool) { log += tag + ".up:" + name(d) + " "; });
    }
    void press(double x, double y) {
        f.runtime.pointerDown(x, y);
        f.runtime.step();
    }
    void release(double x, double y) {
        f.runtime.pointerUp(x, y);
        f.runtime.step();
    }
};

TEST(ButtonPlaceManager, ARectangleIsItsSizeInDesignPixelsCentredOnItsPosition) {
    Taps t;
    GuiButton* b = t.add("a", 100, 80);
    EXPECT_EQ(b->parent(), &t.probe._m_layer->layer(LayerDepthConfiguration::BUTTON_AREA));
    EXPECT_EQ(b->alpha(), 0) << "hidden, yet it takes taps";
    // Half of 70 is 35, so 34 pixels from the centre still hits and 36 misses, on both axes.
    EXPECT_EQ(t.f.renderer.hitTest(100 + 34, 80), b);
    EXPECT_EQ(t.f.renderer.hitTest(100 + 36, 80), nullptr);
    EXPECT_EQ(t.f.renderer.hitTest(100, 80 - 34), b);
    EXPECT_EQ(t.f.renderer.hitTest(100, 80 - 36), nullptr);
}

// The rectangles span x 65 to 135 (a), 85 to 155 (b) and 75 to 145 (back), so all three lie under
// 110 and stacking alone decides. The log also fixes the order: the rectangle's own signal comes
// before the manager's.
TEST(ButtonPlaceManager, OnlyTheFrontRectangleHearsAndPutbackGoesBehindAll) {
    Taps t;
    GuiButton* a = t.add("a", 100, 100);
    GuiButton* b = t.add("b", 120, 100);
    GuiButton* back = t.add("back", 110, 100, 70, true);
    t.listen(a, "a");
    t.listen(b, "b");
    t.listen(back, "back");
    t.press(110, 100);
    t.release(110, 100);
    EXPECT_EQ(t.log, "b.down:b DOWN:b b.up:b UP:b ");
    // At 72 neither back, which starts at 75, nor b, which starts at 85, is under the pointer.
    EXPECT_EQ(t.f.renderer.hitTest(72, 100), a);
    // Brought in front again, as the fish views do.
    t.f.stage()._addGraphics(*back);
    EXPECT_EQ(t.f.renderer.hitTest(110, 100), back);
}

TEST(ButtonPlaceManager, SignalsNeverReadStayQuietAndTheManagersStillHear) {
    Taps t;
    GuiButton* quiet = t.add("q", 100, 100);
    EXPECT_FALSE(quiet->_allowedDispatchClick());
    t.press(100, 100);
    t.release(100, 100);
    EXPECT_EQ(t.log, "DOWN:q UP:q ");
    GuiButton* none = t.add("", 300, 100);
    t.listen(none, "n");
    t.log.clear();
    t.press(300, 100);
    EXPECT_EQ(t.log, "n.down:- DOWN:- ");
    EXPECT_EQ(Taps::name(t.manager.pressedUserData()), "q") << "a rectangle without user data leaves the last one";
}

// Inactive silences the manager's signals for this rectangle as well as its own, hence the empty
// log.
TEST(ButtonPlaceManager, AnInactiveRectangleHearsNothingUntilActiveAgain) {
    Taps t;
    GuiButton* b = t.add("fish", 100, 100);
    b->active(false);
    t.press(100, 100);
    t.release(100, 100);
    EXPECT_EQ(t.log, "");
    b->active(true);
    t.press(100, 100);
    EXPECT_EQ(t.log, "DOWN:fish ");
}

TEST(ButtonPlaceManager, AReleaseCountsOnTheRectangleUnderThePointer) {
    Taps t;
    GuiButton* a = t.add("a", 100, 100);
    GuiButton* b = t.add("b", 300, 100);
    t.listen(a, "a");
    t.listen(b, "b");
    t.press(100, 100);
    // 200 lies in the gap between a, which ends at 135, and b, which starts at 265, so the pointer
    // leaves a before it reaches b.
    t.f.runtime.pointerMove(200, 100);
    t.f.runtime.step();
    t.release(300, 100);
    EXPECT_EQ(t.log, "a.down:a DOWN:a b.up:b UP:b ");
    // The press point is kept from the press itself; neither the move to 200 nor the release at
    // 300 changes it.
    EXPECT_EQ(t.manager.pressX(), 100);
    EXPECT_EQ(t.manager.pressY(), 100);
}

// With the gate on, a release on the pressed owner passes if it is near or quick; one of the two
// is enough. The distance is cut to whole pixels first, so 6.9 counts as 6 and passes however late
// it comes, while 7 needs a quick release.
TEST(ButtonPlaceManager, TheReleaseGateWantsANearOrQuickReleaseOnThePressedOwner) {
    struct Case {
        const char* what;
        double dx;      // release this far right of the press
        int laterMs;    // and this much later
        bool otherOwner;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"10 px after 50 ms", 10, 50, false, true},
        {"10 px after 150 ms", 10, 150, false, false},
        {"3 px after 2 s", 3, 2000, false, true},
        {"6.9 px cut to 6", 6.9, 2000, false, true},
        {"7 px is too far", 7, 2000, false, false},
        {"on another owner than the pressed one", 0, 25, true, false},
    };
    for (const Case& c : cases) {
        Taps t;
        GuiButton* a = t.add("a", 100, 100);
        GuiButton* other = t.add("b", 100, 300);
        t.listen(a, "a");
        // Set on both rectangles, so the other-owner case meets the gate on the one that is under
        // the release.
        for (GuiButton* b : {a, other}) b->_enableExpiringDispatch = true;
        t.press(100, 100);
        const std::int64_t pressedAt = t.f.runtime.getTimer();
        // Each step is 25 ms; the release comes on the next one.
        t.f.runtime.advanceTime(c.laterMs - 25);
        // Drops the entries of the press, so whatever the log holds afterwards came from the
        // release.
        t.log.clear();
        t.release(c.otherOwner ? 100 : 100 + c.dx, c.otherOwner ? 300 : 100);
        // Checks the timing of the test itself: for 150 ms, 125 are advanced and the release's
        // step adds the last 25. A case below 25 ms cannot be expressed this way.
        EXPECT_EQ(t.f.runtime.getTimer() - pressedAt, c.laterMs) << c.what;
        EXPECT_EQ(!t.log.empty(), c.passes) << c.what << ": " << t.log;
    }
}

TEST(ButtonPlaceManager, ARectangleGivenBackComesOutCleanAndOldListenersHearNothing) {
    Taps t;
    GuiButton* a = t.add("a", 100, 100);
    t.listen(a, "old");
    a->_remove();
    EXPECT_EQ(a->parent(), nullptr);
    GuiButton* again = t.add("", 100, 100);
    // The checks below mean something only for the same object, so the test stops here if the pool
    // returned another.
    ASSERT_EQ(again, a) << "the pool hands out the one given back last";
    EXPECT_FALSE(again->_userData.has());
    EXPECT_FALSE(again->_allowedDispatchClick());
    EXPECT_TRUE(again->mouseEnabled());
    t.press(100, 100);
    t.release(100, 100);
    EXPECT_EQ(t.log, "DOWN:- UP:- ") << "each handler once: the old subscriptions went with the removal";
}

TEST(ButtonPlaceManager, ARectangleMayRemoveItselfFromItsOwnPress) {
    Taps t;
    GuiButton* b = t.add("fish", 100, 100);
    int later = 0;
    // Removing the rectangle inside its own signal must end that dispatch at once, so the second
    // handler is not reached. The user data still has to survive until the manager's signal has
    // gone out.
    b->_signalMouseDown().add([&](const UserData&, bool) { b->_remove(); });
    b->_signalMouseDown().add([&](const UserData&, bool) { ++later; });
    t.press(100, 100);
    EXPECT_EQ(later, 0) << "its signals went with it";
    EXPECT_EQ(t.log, "DOWN:fish ") << "the manager still hears the press with the owner";
    // The rectangle is off the stage by now, so the release finds no owner and logs nothing.
    t.release(100, 100);
    EXPECT_EQ(t.log, "DOWN:fish ");
}

TEST(ButtonPlaceManager, OneSharedTextureShownInDebugMode) {
    Taps t;
    auto texture = t.f.renderer.textures().getTexture(ButtonPlaceManager::TEXTURE_ID);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->displayWidth(), 30);
    EXPECT_EQ(texture->pivotX(), 0);
    // Premultiplied cyan at 0xCC.
    const auto& px = texture->page()->pixels();
    // Full green and blue times an alpha of 204/255 give 204, which is 0xCC; red stays 0.
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{0, 0xCC, 0xCC, 0xCC}));
    // A second manager on the same texture store has to reuse the registered picture instead of
    // replacing it.
    ButtonPlaceManager second(*t.probe._m_layer, t.f.hub, 4, t.f.renderer.textures(), t.f.runtime);
    EXPECT_EQ(t.f.renderer.textures().getTexture(ButtonPlaceManager::TEXTURE_ID), texture);

    // The flag is static and read when a rectangle is added. It is put back at once so that later
    // tests get hidden rectangles, while this one keeps the alpha it was given.
    ButtonPlaceManager::DEBUG_MODE = true;
    GuiButton* shown = t.add("a", 100, 100);
    ButtonPlaceManager::DEBUG_MODE = false;
    EXPECT_EQ(shown->alpha(), 1);
    EXPECT_EQ(shown->_getGTexture(), texture);
}

TEST(ButtonPlaceManager, DisposedItHearsNoMoreAndHandsOutNothing) {
    Taps t;
    GuiButton* b = t.add("a", 100, 100);
    // Disposing drops the manager's listeners and refuses new rectangles, but one already handed
    // out can still be removed by its holder.
    t.manager._dispose();
    EXPECT_EQ(t.manager.SIGNAL_MOUSE_DOWN_BUTTONS.numListeners(), 0u);
    t.press(100, 100);
    EXPECT_EQ(t.log, "");
    EXPECT_THROW(t.manager._addRectangle(UserData{}), platform::IllegalOperationError);
    b->_remove();  // still goes back to the pool
    EXPECT_EQ(b->parent(), nullptr);
}

}  // namespace
}  // namespace morvi::gstage
