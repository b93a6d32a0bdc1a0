/*
 * Checks how a slider item borrows and returns its pooled node, and how the shop strip behaves
 * when built from such items. The strip lays items out in slots, marks those inside its window as
 * selected and splits taps two ways: a click for an item inside, a go-on signal for one outside,
 * which the fixture answers by asking for an animated scroll. It listens to the pointer between
 * _activated and _deativated, and drags, snaps, scrolls and fades advance with _update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FakeGlobalStage.h"
#include "foundation/Constants.h"
#include "gui/StaticManager.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "mainMenu/slider/SliderShopSelector.h"
#include "support/GuiWorld.h"

namespace morvi::mainMenu {
namespace {

using test::FakeGlobalStage;

TEST(SliderItemPrototype, StartsActivatedUnselectedOnAPooledNode) {
    testsupport::GuiWorld::pools();
    // The checks compare with the count at the start instead of with 0, so nodes already out do
    // not disturb them.
    const std::int32_t out = gui::StaticManager::spritePool()->pointer();
    {
        SliderItemPrototype item;
        EXPECT_TRUE(item._activated());
        EXPECT_FALSE(item._getSelected());
        EXPECT_EQ(item._withItem(), 74);
        item.x(12.5);
        item.y(-3);
        EXPECT_EQ(item._getGraphics()->x(), 12.5);
        EXPECT_EQ(item.y(), -3);
        EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), out + 1);
        item._dispose();
        EXPECT_EQ(item._getGraphics(), nullptr);
        EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), out);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), out) << "a disposed item gives its node back once";
    { SliderItemPrototype dropped; }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), out);
}

// The shop's skin strip: slots 190 wide, 3 on screen, magnet at 80.
struct Shop {
    FakeGlobalStage hub;
    std::vector<std::unique_ptr<SliderItemPrototype>> items;
    // Declared after the hub and the items, so it is destroyed before them; it was given raw
    // pointers to the items.
    SliderShopSelector slider;
    std::vector<SliderItemPrototype*> clicked, goneOn;

    explicit Shop(int count, bool lock = false) : slider(hub, 190, 3, 80, lock) {
        foundation::Constants::_CAMERA_ZOOM = 1;
        testsupport::GuiWorld::pools();
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_unique<SliderItemPrototype>());
            slider._addItem(items.back().get());
        }
        slider._init();
        slider.SIGNAL_ITEM_CLICK.add([this](SliderItemPrototype* item) { clicked.push_back(item); });
        slider.SIGNAL_GO_ON_ITEM.add([this](SliderItemPrototype* item) {
            goneOn.push_back(item);
            slider._selectItem(item, true);
        });
    }
    ~Shop() { slider._deativated(); }
    SliderItemPrototype& at(int i) { return *items[static_cast<std::size_t>(i)]; }
    void tap(int i) { at(i).SIGNAL_CLICK_CALLBACK.dispatch(&at(i)); }
    double alpha(int i) { return at(i)._getGraphics()->alpha(); }
};

TEST(SliderShopSelector, SlotsFollowTheMagnetAndTheWindowHasFiveUnitsOfSlack) {
    Shop s(5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.at(i).x(), 80 + 190 * i);
    s.slider._activated();
    // The slots are 80, 270, 460, 650 and 840, and an item is judged by its x. The window runs
    // from 80 - 5 = 75 to 80 + 3 * 190 - 5 = 645, so the slack moves both limits left and the slot
    // at 650 is out.
    const bool inside[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.at(i)._getSelected(), inside[i]) << i;

    struct Case {
        double x;
        bool inside;
    };
    const Case edges[] = {{75, true}, {74.5, false}, {645, true}, {645.5, false}};
    for (const Case& c : edges) {
        s.at(0).x(c.x);
        s.slider._activated();
        EXPECT_EQ(s.at(0)._getSelected(), c.inside) << c.x;
    }
}

TEST(SliderShopSelector, ATapOutsideScrollsTheItemInOverTwentyFrames) {
    Shop s(4);
    s.slider._activated();
    for (int i = 0; i < 60; ++i) s.slider._update();
    EXPECT_NEAR(s.alpha(3), 0.35, 1e-3);
    EXPECT_EQ(s.alpha(0), 1);

    s.tap(0);
    EXPECT_EQ(s.clicked.size(), 1u);
    s.tap(3);
    ASSERT_EQ(s.goneOn.size(), 1u);
    EXPECT_TRUE(s.at(3)._getSelected()) << "marked at once";

    double alpha = s.alpha(3);
    double x = s.at(3).x();
    int frames = 0;
    double lastStep = 0;
    // The loop ends on the first frame without movement, so frames counts one more than the scroll
    // took. The limit of 40 stops a scroll that would not end.
    while (true) {
        s.slider._update();
        ++frames;
        EXPECT_GT(s.alpha(3), alpha) << "rises from the first frame on, frame " << frames;
        alpha = s.alpha(3);
        lastStep = x - s.at(3).x();
        if (lastStep == 0) break;
        x = s.at(3).x();
        if (frames > 40) break;
    }
    // The frame that ended the scroll was the one before the still one.
    EXPECT_EQ(frames - 1, 20);
    EXPECT_NEAR(s.at(3).x(), 460, 0.02);
    EXPECT_FALSE(s.at(0)._getSelected());

    // Already inside: nothing moves.
    s.slider._selectItem(&s.at(2), true);
    s.slider._update();
    EXPECT_EQ(s.at(3).x(), x);
    // Without animation the strip jumps: the first item comes to the first slot.
    s.slider._selectItem(&s.at(0), false);
    EXPECT_EQ(s.at(0).x(), 80);
    EXPECT_TRUE(s.at(0)._getSelected());
}

TEST(SliderShopSelector, DragsWhileActiveAndSnapsBackToTheMagnet) {
    Shop s(5);
    s.hub.press(300, 300);
    EXPECT_EQ(s.hub.count("mouseDown"), 0u) << "listens only while active";
    s.slider._activated();
    s.hub.press(300, 300);
    s.hub.at(360, 300);
    s.slider._update();
    EXPECT_EQ(s.at(0).x(), 140);
    // A last step of 10 is too short for a swipe, so the release picks the nearest item, which is
    // 0 at 150.
    s.hub.at(370, 300);
    s.slider._update();
    s.hub.release(370, 300);
    for (int i = 0; i < 80; ++i) s.slider._update();
    EXPECT_NEAR(s.at(0).x(), 80, 1e-9) << "dragged right of the magnet, the first item comes back";

    // A plain drag far left leaves the last three filling the window.
    s.hub.press(900, 300);
    for (int x = 880; x >= 100; x -= 20) {
        s.hub.at(x, 300);
        s.slider._update();
    }
    s.slider._update();
    s.slider._update();
    s.hub.release(100, 300);
    for (int i = 0; i < 80; ++i) s.slider._update();
    EXPECT_NEAR(s.at(2).x(), 80, 1e-6);

    s.slider._deativated();
    EXPECT_EQ(s.hub.count("mouseDown"), 0u);
    EXPECT_EQ(s.hub.count("mouseUp"), 0u);
}

TEST(SliderShopSelector, ALockedStripNeverFadesScrollsOrDrags) {
    Shop s(5, true);
    s.slider._activated();
    // Item 4 lies outside the window, where an unlocked strip would dim it and scroll it in, so
    // unchanged places and alphas show the lock at work.
    s.tap(4);
    s.hub.press(300, 300);
    s.hub.at(100, 300);
    for (int i = 0; i < 30; ++i) s.slider._update();
    s.hub.release(100, 300);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.at(i).x(), 80 + 190 * i);
        EXPECT_EQ(s.alpha(i), 1);
    }
}

}  // namespace
}  // namespace morvi::mainMenu
