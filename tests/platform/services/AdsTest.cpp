/*
 * Runs the adverts against a headless game and a renderer that draws nothing but keeps the
 * vertices of its last frame. AdsScene puts a huge clickable node under the adverts, so a tap the
 * advert lets through shows up in gameTaps. Time moves by whole frames: a test shows an advert,
 * runs the clock to a chosen millisecond and then asks the advert for its state or taps the place
 * of its close button. What is drawn is checked through rectangles recovered from the vertices,
 * whose order in the list tells what lies on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/services/Ads.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TtfTextEngine.h"

using namespace morvi::platform;

namespace {

// A headless game with one full-screen tappable node under the adverts.
struct AdsScene {
    // Members are built from top to bottom, and each needs the ones before it: the renderer takes
    // the stage of rt, and the adverts are made from rt, renderer and text.
    HeadlessRuntime rt;
    NullRenderer renderer{rt.stage()};
    TtfTextEngine text{FontRegistry{}};  // no fonts: texts lay out empty, which is all these tests need
    std::unique_ptr<Ads> ads;
    Node game{"game"};
    int gameTaps = 0;

    AdsScene() {
        // Textures are created from here on, so the renderer is started first.
        renderer.start(RendererConfig{});
        // One white pixel scaled by 4000 reaches 2000 units to each side of the node's position,
        // more than the 1140 by 720 screen needs wherever the root's origin lies.
        Picture white(1, 1);
        std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
        game.texture(renderer.textures().createTexture("gameTexture", white));
        game.scaleX(4000);
        game.scaleY(4000);
        game.mouseEnabled(true);
        game.mouseClick().add([this](const NodeMouseEvent&) { ++gameTaps; });
        renderer.root().addChild(game);
        ads = std::make_unique<Ads>(rt, renderer, text);
    }

    // Press and release fall on the same point with no frame between them. The step afterwards
    // also moves the clock on by one frame.
    void tap(double x, double y) {
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
        rt.step();
    }
    // Asks for the area at the moment of the tap and hits its middle. It is also used while no
    // button is shown, to prove that the corner does nothing then, and after closing, when the tap
    // belongs to the game.
    void tapClose() {
        const Rect r = ads->closeButtonArea();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Steps frames until the runtime clock reaches ms.
    void runUntil(std::int64_t ms) {
        while (rt.getTimer() < ms) rt.step();
    }
};

// The screen rectangles of the sprites of the last frame, in drawing order.
std::vector<Rect> drawnRects(const Renderer& renderer) {
    // A sprite is two triangles, six vertices in a row, and its rectangle is the smallest one
    // around them. The list shows what the last render call produced, so tests step and render
    // before they ask.
    std::vector<Rect> rects;
    const auto& v = renderer.lastFrame().vertices();
    for (std::size_t i = 0; i + 6 <= v.size(); i += 6) {
        float x0 = v[i].x, x1 = v[i].x, y0 = v[i].y, y1 = v[i].y;
        for (std::size_t k = i; k < i + 6; ++k) {
            x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x);
            y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
        }
        rects.push_back(Rect{x0, y0, x1 - x0, y1 - y0});
    }
    return rects;
}

// Gives the place of the first rectangle that matches to within half a unit on all four values, or
// -1 if none does. A higher place means drawn later, and so on top.
std::ptrdiff_t indexOf(const std::vector<Rect>& rects, const Rect& wanted) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (std::abs(rects[i].x - wanted.x) < 0.5 && std::abs(rects[i].y - wanted.y) < 0.5 &&
            std::abs(rects[i].width - wanted.width) < 0.5 && std::abs(rects[i].height - wanted.height) < 0.5)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

}  // namespace

TEST(Ads, InterstitialCountsDownTakesEveryTapAndClosesOnlyOnceTheCloseButtonShows) {
    AdsScene s;
    int closed = 0;
    s.ads->interstitialClosed.add([&] { ++closed; });

    // Shown while the clock is still at 0, which lets the rest of this test use plain clock times
    // as time since the start of the advert.
    ASSERT_TRUE(s.ads->showInterstitial());
    EXPECT_EQ(s.ads->showing(), Ads::Showing::Interstitial);
    EXPECT_EQ(s.ads->secondsLeft(), 5);
    EXPECT_FALSE(s.ads->closeButtonShown());

    // Before the end: the close corner and the rest of the screen do nothing,
    // and the game under the panel hears no tap.
    s.tapClose();
    s.tap(300, 300);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(s.gameTaps, 0);
    s.runUntil(4000);
    // At 4000 of the five seconds one is left, and the button stays hidden until the count is at
    // 0.
    EXPECT_EQ(s.ads->secondsLeft(), 1);
    EXPECT_FALSE(s.ads->closeButtonShown());

    s.runUntil(Ads::INTERSTITIAL_MS);
    EXPECT_EQ(s.ads->secondsLeft(), 0);
    EXPECT_TRUE(s.ads->closeButtonShown());
    s.tap(300, 300);  // beside the button: still the panel's
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(s.gameTaps, 0);

    s.tapClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(s.ads->showing(), Ads::Showing::None);
    s.tapClose();  // the game's again
    EXPECT_EQ(closed, 1);
    // The same point that closed the panel now reaches the node beneath. It is the first tap the
    // game hears, so the count is 1 and not more.
    EXPECT_EQ(s.gameTaps, 1);
}

TEST(Ads, RewardedVideoIsReadyAfterLoadingRunsToItsEndAndLoadsTheNextOne) {
    AdsScene s;
    int ready = 0, completed = 0;
    s.ads->videoReady.add([&] { ++ready; });
    s.ads->videoCompleted.add([&] { ++completed; });

    // Nothing is loaded at the start, so showing a video is refused until the loading time has
    // passed and videoReady has fired.
    EXPECT_FALSE(s.ads->isVideoReady());
    EXPECT_FALSE(s.ads->showVideo());
    s.runUntil(Ads::VIDEO_LOAD_MS);
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(s.ads->isVideoReady());

    // Loading has already used up time, so the end of the video is reckoned from here and not from
    // 0.
    const std::int64_t start = s.rt.getTimer();
    ASSERT_TRUE(s.ads->showVideo());
    // Showing the video uses it up at once, before it has run to its end.
    EXPECT_FALSE(s.ads->isVideoReady());
    EXPECT_FALSE(s.ads->showInterstitial());  // one advert at a time
    EXPECT_EQ(s.ads->secondsLeft(), 15);

    // No early way out: taps on the close corner during the video do nothing.
    s.runUntil(start + Ads::VIDEO_MS - 1000);
    // One second before the end; the frame stepped by the tap does not reach the end either.
    s.tapClose();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(s.ads->showing(), Ads::Showing::Video);

    s.runUntil(start + Ads::VIDEO_MS);
    ASSERT_TRUE(s.ads->closeButtonShown());
    EXPECT_EQ(completed, 0);  // reported once closed
    s.tapClose();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(s.gameTaps, 0);

    EXPECT_FALSE(s.ads->isVideoReady());
    // Read after the closing tap has stepped its frame, so a full loading time from here is enough
    // for a load begun at the close.
    const std::int64_t closedAt = s.rt.getTimer();
    s.runUntil(closedAt + Ads::VIDEO_LOAD_MS);
    // One more than before: closing a video loads the next without a request from the game.
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(s.ads->isVideoReady());
}

TEST(Ads, OverlayCoversTheScreenAboveLaterNodesAndThroughTheCamera) {
    AdsScene s;
    Camera camera;
    // Half zoom and a camera far from the middle would shrink and shift the adverts if they went
    // through it like other nodes.
    camera.zoom(0.5);
    camera.node().x(900);
    camera.node().y(100);
    s.renderer.setCamera(&camera);
    Node later{"later"};
    later.texture(s.renderer.textures().getTexture("gameTexture"));
    later.scaleX(100);
    later.scaleY(100);
    s.renderer.root().addChild(later);

    s.ads->bannerHeight(112);
    s.ads->showBanner();
    ASSERT_TRUE(s.ads->showInterstitial());
    s.rt.step();
    s.renderer.render();

    // The adverts must come out at plain screen coordinates: the backdrop over all of 1140 by 720,
    // the banner from 720 - 112 = 608 down.
    const std::vector<Rect> rects = drawnRects(s.renderer);
    const std::ptrdiff_t backdrop = indexOf(rects, Rect{0, 0, 1140, 720});
    const std::ptrdiff_t banner = indexOf(rects, Rect{0, 720 - 112, 1140, 112});
    ASSERT_GE(backdrop, 0);
    ASSERT_GE(banner, 0);
    // Both over the node added after the adverts.
    const std::ptrdiff_t laterAt = indexOf(rects, Rect{(0 - 900) * 0.5 + 570 - 25, (0 - 100) * 0.5 + 360 - 25, 50, 50});
    // Needed before the comparisons: a missing node would give -1, and everything found would then
    // count as above it. The node is expected at x = -450 + 570 - 25 = 95 and y = -50 + 360 - 25 =
    // 285, half its 100 units wide and high.
    ASSERT_GE(laterAt, 0);
    EXPECT_GT(backdrop, laterAt);
    EXPECT_GT(banner, laterAt);

    // The close button takes its tap where it is drawn, whatever the zoom.
    int closed = 0;
    s.ads->interstitialClosed.add([&] { ++closed; });
    s.runUntil(Ads::INTERSTITIAL_MS);
    s.tapClose();
    EXPECT_EQ(closed, 1);
}

TEST(Ads, BannerStripLiesAlongTheBottomEdgeWhileShown) {
    AdsScene s;
    EXPECT_FALSE(s.ads->bannerVisible());
    s.ads->bannerHeight(90);
    EXPECT_EQ(s.ads->bannerHeight(), 90);

    s.rt.step();
    s.renderer.render();
    // A negative place means the strip was not drawn. Setting the height alone does not show it.
    EXPECT_LT(indexOf(drawnRects(s.renderer), Rect{0, 630, 1140, 90}), 0);

    s.ads->showBanner();
    EXPECT_TRUE(s.ads->bannerVisible());
    s.rt.step();
    s.renderer.render();
    // With a height of 90 the strip starts at 720 - 90 = 630 and spans the full width.
    EXPECT_GE(indexOf(drawnRects(s.renderer), Rect{0, 630, 1140, 90}), 0);

    s.ads->hideBanner();
    EXPECT_FALSE(s.ads->bannerVisible());
    s.rt.step();
    s.renderer.render();
    EXPECT_LT(indexOf(drawnRects(s.renderer), Rect{0, 630, 1140, 90}), 0);
}
