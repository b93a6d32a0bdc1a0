// The stage's picture scaled into a window of another size, and taps in the
// window mapped back onto the stage through the same numbers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "platform/runtime/WindowFit.h"

using namespace morvi::platform;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

TEST(WindowFit, ScalesTheWholePictureKeepingItsAspectCentred) {
    struct Case {
        const char* name;
        std::int32_t windowWidth, windowHeight;
        double scale, offsetX, offsetY;
    };
    // A 1140 x 720 stage.
    const std::vector<Case> cases = {
        {"the start size", 1140, 720, 1, 0, 0},
        {"twice as large", 2280, 1440, 2, 0, 0},
        {"wider: margins left and right", 1920, 720, 1, 390, 0},
        {"taller: margins above and below", 1140, 1080, 1, 0, 180},
        {"maximised on a 16:9 screen", 1920, 1080, 1.5, 105, 0},
        {"smaller than at start", 570, 400, 0.5, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit f = WindowFit::fit(1140, 720, c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(f.scale, c.scale);
        EXPECT_DOUBLE_EQ(f.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(f.offsetY, c.offsetY);
        const IntRect picture = f.toWindow(IntRect{0, 0, 1140, 720});
        EXPECT_LE(picture.x + picture.width, c.windowWidth);
        EXPECT_LE(picture.y + picture.height, c.windowHeight);
    }
    // Nothing to fit: the identity, never a division by zero.
    const WindowFit none = WindowFit::fit(0, 720, 800, 600);
    EXPECT_DOUBLE_EQ(none.scale, 1);
    EXPECT_DOUBLE_EQ(none.toStageX(10), 10);
}

TEST(WindowFit, ATapInAScaledWindowLandsOnTheSameElement) {
    NullScene s;  // a 200 x 100 stage, its size at start
    auto t = s.renderer.textures().createTexture("t", solidPicture(10, 10));
    const struct {
        const char* name;
        double x, y;
    } buttons[] = {{"top-left", 30, 30}, {"centre", s.stage.width() / 2.0, s.stage.height() / 2.0},
                   {"bottom-right", s.stage.width() - 30.0, s.stage.height() - 30.0}};
    std::vector<std::unique_ptr<Node>> nodes;
    for (const auto& b : buttons) {
        auto n = std::make_unique<Node>(b.name);
        n->texture(t);
        n->scaleX(4);
        n->scaleY(4);
        n->x(b.x);
        n->y(b.y);
        n->mouseEnabled(true);
        s.renderer.root().addChild(*n);
        nodes.push_back(std::move(n));
    }
    const std::int32_t sizes[][2] = {{1920, 1080}, {800, 1200}, {3000, 720}, {571, 333}};
    for (const auto& size : sizes) {
        const WindowFit f = WindowFit::fit(s.stage.width(), s.stage.height(), size[0], size[1]);
        for (const auto& b : buttons) {
            // Where the button is drawn in the window, a little off its centre.
            const double windowX = f.offsetX + (b.x + 15) * f.scale, windowY = f.offsetY + (b.y - 15) * f.scale;
            Node* hit = s.renderer.hitTest(f.toStageX(windowX), f.toStageY(windowY));
            ASSERT_NE(hit, nullptr) << b.name << " in " << size[0] << " x " << size[1];
            EXPECT_EQ(hit->name(), b.name);
        }
        // A tap in the margin lands on no element.
        if (f.offsetX >= 1) {
            EXPECT_EQ(s.renderer.hitTest(f.toStageX(0), f.toStageY(size[1] / 2.0)), nullptr);
        }
    }
}
