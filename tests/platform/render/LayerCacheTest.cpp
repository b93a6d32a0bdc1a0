/*
 * Checks when the cache keeps the unchanged bottom of a draw list as a copy instead of having it
 * drawn again. Each frame builds a new list, asks for a plan and then hands the list back as
 * drawn, which gives the cache something to compare the next frame with; the two calls have to
 * come in that order, once a frame. In a plan, held counts vertices from the bottom of the list,
 * six to a quad, and remake is true on the frame in which the copy has to be made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestScene.h"
#include "platform/render/LayerCache.h"

using namespace morvi::platform;
using morvi::platform::test::solidPicture;

namespace {

// Frames of a 100 x 100 viewport: a background quad of w x h at the bottom
// and a small sprite above it at x, each from its own page, drawn the way a
// renderer would have (the pages carry renderer data once drawn).
struct Frames {
    TexturePage ground{solidPicture(4, 4)};
    TexturePage sprite{solidPicture(4, 4)};
    LayerCache cache;
    LayerCache::Target target{100, 100, {0, 0, 100, 100}, {0, 0, 100, 100}, 0};
    float groundWidth = 100, groundHeight = 100;

    Frames() {
        // The data must not be null, or the page counts as never drawn and its quad is not kept.
        ground.gpuData(std::make_shared<int>(1));
        sprite.gpuData(std::make_shared<int>(2));
    }

    static void quad(DrawList& list, TexturePage& page, float x, float y, float w, float h) {
        DrawBatch state;
        state.page = &page;
        DrawVertex* v = list.append(state, 6, true);
        const DrawVertex a{x, y, 0, 0, 1, 1, 1, 1}, b{x + w, y, 1, 0, 1, 1, 1, 1}, c{x + w, y + h, 1, 1, 1, 1, 1, 1},
            d{x, y + h, 0, 1, 1, 1, 1, 1};
        // Two triangles, a-b-c and a-c-d, share the diagonal from the top left to the bottom right
        // corner.
        v[0] = a, v[1] = b, v[2] = c, v[3] = a, v[4] = c, v[5] = d;
    }

    LayerCache::Plan frame(float spriteX) {
        DrawList list;
        // The ground goes in first and so lies at the bottom, the only place where a run can be
        // kept; the sprite alone standing still would not do.
        quad(list, ground, 0, 0, groundWidth, groundHeight);
        quad(list, sprite, spriteX, 10, 8, 8);
        const LayerCache::Plan plan = cache.plan(list, target);
        cache.drawn(list);
        return plan;
    }
};

void expectPlan(const LayerCache::Plan& p, std::uint32_t held, bool remake) {
    EXPECT_EQ(p.held, held);
    EXPECT_EQ(p.remake, remake);
}

}  // namespace

TEST(LayerCache, AStillBottomIsKeptOnItsThirdFrameAndCopiedWhileItStands) {
    Frames f;
    expectPlan(f.frame(0), 0, false);
    expectPlan(f.frame(1), 0, false);
    expectPlan(f.frame(2), 6, true);  // the ground, not the moving sprite
    expectPlan(f.frame(3), 6, false);
    expectPlan(f.frame(4), 6, false);
}

TEST(LayerCache, AChangeInTheBottomDropsItUntilItHoldsStillAgain) {
    struct Change {
        const char* what;
        void (*apply)(Frames&);
    };
    const Change changes[] = {
        {"the ground changes size", [](Frames& f) {
             // 99 x 100 is still well over half of the viewport, so the drop comes from the change
             // and not from the size.
             f.groundWidth = 99;
             f.frame(5);
         }},
        {"the ground's page gets new content", [](Frames& f) {
             // The vertices stay the same here, so comparing them alone would leave an outdated
             // copy on screen.
             f.ground.setPixels(solidPicture(4, 4, 0x000000FF));
             f.frame(5);
         }},
        {"the ground's page is drawn by another renderer", [](Frames& f) {
             f.ground.gpuData(std::make_shared<int>(3));
             f.frame(5);
         }},
        {"the target changes size", [](Frames& f) {
             f.target.width = 120;
             f.frame(5);
         }},
        {"the background changes", [](Frames& f) {
             f.target.background = 0x102030;
             f.frame(5);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Frames f;
        for (int i = 0; i < 3; ++i) f.frame(static_cast<float>(i));
        // A copy has to be in use before the change, or the case would prove nothing.
        ASSERT_EQ(f.frame(3).held, 6u);
        c.apply(f);  // the changed frame, and the next, are drawn whole
        expectPlan(f.frame(6), 0, false);
        // The change drew frame 5 itself, so frames 5, 6 and 7 are the three alike that a new copy
        // needs.
        expectPlan(f.frame(7), 6, true);
        expectPlan(f.frame(8), 6, false);
    }
}

TEST(LayerCache, WhatIsNotWorthACopyIsNotKept) {
    {
        SCOPED_TRACE("a still bottom under half of the viewport");
        Frames f;
        // 45 of 100 rows at full width cover 45 percent of the viewport.
        f.groundHeight = 45;
        for (int i = 0; i < 5; ++i) expectPlan(f.frame(static_cast<float>(i)), 0, false);
    }
    {
        SCOPED_TRACE("a page never drawn yet");
        Frames f;
        f.ground.gpuData(nullptr);
        for (int i = 0; i < 5; ++i) expectPlan(f.frame(static_cast<float>(i)), 0, false);
    }
    {
        SCOPED_TRACE("the same frame over and over: all of it, once");
        Frames f;
        f.frame(0);
        f.frame(0);
        // Here the sprite stands still too, so both quads are held: 2 * 6 = 12 vertices.
        expectPlan(f.frame(0), 12, true);
        expectPlan(f.frame(0), 12, false);
        // The sprite moves: the ground, still for three frames, is kept alone.
        expectPlan(f.frame(1), 6, true);
        expectPlan(f.frame(2), 6, false);
    }
}
