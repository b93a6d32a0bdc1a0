/*
 * Checks how a position id becomes screen coordinates and how those coordinates reach a node. A
 * definition gives each axis a value and a kind, which is resolved against the screen size divided
 * by the zoom. The definitions and the screen size are static state, so a test sets both, looks
 * positions up and clears both before it ends. Layout does that for the tests that need a ready
 * manager, while the error test handles the two parts by hand to reach the half-prepared states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/Node.h"

using morvi::gui::MobilePositionDefinitions;
using morvi::gui::PositionManager;
using morvi::gui::PositionType;
using morvi::platform::IllegalOperationError;
using morvi::platform::Node;

namespace {

// Prepares the static manager for one scope. A lookup of a defined id needs both the definitions
// and the screen size, and the destructor clears both so that the next test starts from nothing.
struct Layout {
    Layout(std::int32_t w, std::int32_t h, double zoom) {
        PositionManager::_setDefinitions(MobilePositionDefinitions()._getDefinitions());
        PositionManager::_init(w, h, zoom);
    }
    ~Layout() {
        PositionManager::_setDefinitions(std::nullopt);
        PositionManager::m_positionRelative.reset();
    }
};

// Catches IllegalOperationError alone; another exception type passes through and fails the test
// that called it.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const IllegalOperationError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(PositionManager, PointsForScreenSizes) {
    const double nan = std::nan("");
    struct Case {
        std::int32_t w, h;
        double zoom;
        std::int32_t id;
        double x, y;
    };
    // The usable width is pixels over zoom: 1280 / 1.5 is about 853.33 and 720 / 1.5 is 480. Id 16
    // therefore lands at y 400, which is 80 up from the bottom.
    const double lw = 1280 / 1.5;
    const Case cases[] = {
        {1280, 720, 1.5, 16, lw - 170, 400},
        {1280, 720, 1.5, 8, lw / 2 - 248, -5},
        {1280, 720, 1.5, 3, lw, 105},
        {1280, 720, 1.5, 1, lw, 100},
        {1280, 720, 1.5, 22, lw / 2, 0},
        {1024, 768, 1024.0 / 760, 19, 760, 570},
        {1024, 768, 1024.0 / 760, 4, -2, 480},
        {1024, 768, 1024.0 / 760, 8, 132, 40},
        {1024, 768, 1024.0 / 760, 2, 30, 95},
        {760, 480, 1, 15, 50, 81},
        {760, 480, 1, 9, 380, nan},
        {760, 480, 1, 14, nan, 240},
        {760, 480, 1, 7, 0, 0},
        {760, 480, 1, 99, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " id " + std::to_string(c.id));
        // Built inside the loop, so the static state is torn down and set again for each case.
        Layout layout(c.w, c.h, c.zoom);
        const auto p = PositionManager::_getPosition(c.id);
        // NaN marks an axis that the definition leaves open. It compares unequal to itself, so it
        // needs its own check.
        if (std::isnan(c.x)) EXPECT_TRUE(std::isnan(p.x)); else EXPECT_NEAR(p.x, c.x, 1e-9);
        if (std::isnan(c.y)) EXPECT_TRUE(std::isnan(p.y)); else EXPECT_NEAR(p.y, c.y, 1e-9);
    }
}

TEST(PositionManager, SetPositionKeepsUnworkedAxesAndAddsOffsets) {
    Layout layout(760, 480, 1);
    Node node;
    node.x(5);
    node.y(7);
    // Id 9 fixes x at half of 760 and leaves y open, so y keeps the node's 7 and gains the offset:
    // 7 + 70 = 77.
    PositionManager::_setPosition(9, node, 0, 70);
    EXPECT_DOUBLE_EQ(node.x(), 380);
    EXPECT_DOUBLE_EQ(node.y(), 77);
    PositionManager::_setPosition(16, node, 1, -1);
    EXPECT_DOUBLE_EQ(node.x(), 591);
    EXPECT_DOUBLE_EQ(node.y(), 399);
    // An unknown id leaves the node alone, offsets included.
    PositionManager::_setPosition(7, node, 10, 10);
    EXPECT_DOUBLE_EQ(node.x(), 591);
    EXPECT_DOUBLE_EQ(node.y(), 399);
}

TEST(PositionManager, ReferenceRectangleShiftsOnlyFixedAndFractionalAxes) {
    Layout layout(800, 400, 2);  // 400 x 200
    const morvi::platform::Rect rect{10, 20, 100, 50};
    PositionManager::_setDefinitions(morvi::gui::PositionsDefinition::Definitions{
        {1, PositionType(0.5, PositionType::_R_H, 3, PositionType::_ABSOLUTE, 0, 0, rect)},
        {2, PositionType(5, PositionType::_M_R, 5, PositionType::_M_B, 0, 0, rect)}});
    Node node;
    // The fraction is taken of the rectangle's width and shifted by its left edge: 10 + 25 = 35.
    // The absolute y of 3 is shifted by the top edge: 20 + 3 = 23.
    PositionManager::_setPosition(1, node);
    EXPECT_DOUBLE_EQ(node.x(), 10 + 100 * 0.5 * 0.5);
    EXPECT_DOUBLE_EQ(node.y(), 23);
    // Margins from the right and bottom still count from the 400 x 200 screen: 400 - 5 and 200 -
    // 5.
    PositionManager::_setPosition(2, node);
    EXPECT_DOUBLE_EQ(node.x(), 395);
    EXPECT_DOUBLE_EQ(node.y(), 195);
    // _getPosition ignores the rectangle.
    EXPECT_DOUBLE_EQ(PositionManager::_getPosition(1).x, 200);
}

TEST(PositionManager, Errors) {
    Node node;
    node.x(3);
    PositionManager::_setDefinitions(std::nullopt);
    EXPECT_EQ(messageOf([] { PositionManager::_getPosition(20); }), "Neni su nasetovane settiny na dane CSS");
    EXPECT_EQ(messageOf([&] { PositionManager::_setPosition(20, node); }), "Neni su nasetovane settiny na dane CSS");

    // A defined id before _init.
    PositionManager::_setDefinitions(MobilePositionDefinitions()._getDefinitions());
    PositionManager::m_positionRelative.reset();
    EXPECT_THROW(PositionManager::_getPosition(20), IllegalOperationError);
    // An unknown id gives 0 even without a screen size, so it is settled before the size is
    // needed.
    EXPECT_EQ(PositionManager::_getPosition(7).x, 0);

    PositionManager::_init(760, 480, 1);
    // A kind is valid for one axis only: the first pair puts a vertical fraction on x, the second
    // a left margin on y.
    for (const PositionType& bad : {PositionType(0.5, PositionType::_R_V, 0.5, PositionType::_R_V),
                                    PositionType(0.5, PositionType::_R_H, 3, PositionType::_M_L)}) {
        PositionManager::_setDefinitions(morvi::gui::PositionsDefinition::Definitions{{1, bad}});
        EXPECT_EQ(messageOf([] { PositionManager::_getPosition(1); }), "typ nieje definovany");
        EXPECT_EQ(messageOf([&] { PositionManager::_setPosition(1, node, 5, 5); }), "typ nieje definovany");
        // The second pair has a usable x, yet the node stays at 3. Both axes must be resolved
        // before the node is written.
        EXPECT_EQ(node.x(), 3);
    }
    PositionManager::_setDefinitions(std::nullopt);
    PositionManager::m_positionRelative.reset();
}
