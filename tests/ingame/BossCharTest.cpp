// The boss character's place beside the grid: whatever the window's shape,
// its whole picture stands inside the stage, right of the grid where there
// is room, smaller where the room is narrow.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/WindowShape.h"
#include "gstage/GSpriteGstage.h"
#include "gui/StaticManager.h"
#include "ingame/BossChar.h"
#include "ingame/BossManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/ShippedAtlases.h"
#include "support/GuiWorld.h"

namespace morvi::ingame {
namespace {

using foundation::Constants;

// Each window shape is tried with both bosses. The character is updated 260 times, the area it
// covers in the later frames is merged into one box, and that box is held against the stage and
// the grid.
TEST(BossChar, StandsInsideTheStageBesideTheGridAtEveryShape) {
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer{runtime.stage()};
    renderer.start(platform::RendererConfig{});
    testsupport::GuiWorld::pools();
    // The shipped pictures: their sizes are what must fit.
    testsupport::ShippedAtlases atlases(runtime, renderer.textures());
    ASSERT_TRUE(atlases.loaded());

    const foundation::test::WindowShape shapes[] = {{1280, 720, false}, {1280, 720, true}, {1024, 768, false}, {1920, 800, false}, {760, 480, true}};
    for (const auto& shape : shapes) {
        foundation::test::applyWindowShape(shape);
        // Column 5, used for gridRight below, is the last one only with six columns.
        Constants::_X_GRID_LENGTH = 6;
        const double w = Constants::_STAGE_WIDTH * Constants::_CAMERA_ZOOM;
        const double h = Constants::_STAGE_HEIGHT * Constants::_CAMERA_ZOOM;
        // The column's pixel is taken as its centre, so half a tile more reaches the grid's right
        // edge.
        const double gridRight = Constants::_getPixelX(5) + Constants::_TILE_SIZE / 2.0;
        for (const std::string& id : {BossManager::BOSS_1_ID, BossManager::BOSS_2_ID}) {
            const std::string at = id + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height);
            BossChar boss(id, static_cast<std::int32_t>(w / 2), static_cast<std::int32_t>(h / 2),
                          static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
            boss._stayOnPlace();
            // Grown to full size, the entrance's flare gone; a few wobbles seen.
            std::optional<platform::Rect> box;
            for (int frame = 0; frame < 260; ++frame) {
                boss._update();
                // Frames 150 to 259 are measured, 110 in all; the growth before them is left out.
                if (frame < 150) continue;
                const auto now = boss._getGraphics().drawnBounds();
                ASSERT_TRUE(now) << at;
                // The first measured frame starts the box. An empty rectangle at the origin would
                // drag the left and top edges to 0.
                if (!box) box = now;
                // Right and bottom are taken before x and y move, because they rest on the old
                // corner. A box at 10 of width 20 joined with one at 5 of width 10 keeps right 30
                // and becomes 25 wide; moving x first would give right 25 and width 20.
                const double right = std::max(box->x + box->width, now->x + now->width);
                const double bottom = std::max(box->y + box->height, now->y + now->height);
                box->x = std::min(box->x, now->x);
                box->y = std::min(box->y, now->y);
                box->width = right - box->x;
                box->height = bottom - box->y;
            }
            EXPECT_GE(box->x, 0) << at;
            EXPECT_GE(box->y, 0) << at;
            EXPECT_LE(box->x + box->width, w) << at;
            EXPECT_LE(box->y + box->height, h) << at;
            EXPECT_GE(boss._fullScale(), BossChar::SMALLEST_FIT) << at;
            // At the smallest scale the picture may reach over the grid, so only larger ones must
            // start right of it.
            if (boss._fullScale() > BossChar::SMALLEST_FIT) {
                EXPECT_GE(box->x, gridRight) << at << ": beside the grid";
            }
        }
    }
    // The database is static and would otherwise carry over into the next test.
    config::GraphicsDatabase::_setDatabase(nullptr);
}

}  // namespace
}  // namespace morvi::ingame
