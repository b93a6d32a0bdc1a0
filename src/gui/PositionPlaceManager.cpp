/*
 * Turns a record into coordinates one axis at a time: the type picks the formula, and NaN marks an
 * axis that has none. Setting a node also applies the record's reference rectangle, while the
 * point query works from the layout size alone. Both check the record's types first.
 */
#include "gui/PositionPlaceManager.h"

#include <cmath>
#include <limits>

#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The axis value, or NaN for a type this axis does not work out.
double axisX(const PositionType& t, double layoutWidth) {
    switch (t._typeX) {
        case PositionType::_ABSOLUTE:
        case PositionType::_M_L:
            return t._x + t._offsetX;
        case PositionType::_R_H:
            // With a layout width of 800, _x 0.5 and offset -20 this gives 380.
            return layoutWidth * t._x + t._offsetX;
        case PositionType::_M_R:
            // Measured back from the far edge: width 800, _x 50 and offset 10 give 760.
            return layoutWidth - t._x + t._offsetX;
        default:
            return kNaN;
    }
}

double axisY(const PositionType& t, double layoutHeight) {
    switch (t._typeY) {
        case PositionType::_ABSOLUTE:
        case PositionType::_M_T:
            return t._y + t._offsetY;
        case PositionType::_R_V:
            return layoutHeight * t._y + t._offsetY;
        case PositionType::_M_B:
            return layoutHeight - t._y + t._offsetY;
        default:
            return kNaN;
    }
}

}  // namespace

PositionPlaceManager::PositionPlaceManager(std::int32_t stageWidth, std::int32_t stageHeight, double zoom)
    : m_ratio(1 / zoom) {
    _resolution(stageWidth, stageHeight);
}

// The ratio stays as constructed, so a later call changes the stage size but not the zoom.
void PositionPlaceManager::_resolution(std::int32_t stageWidth, std::int32_t stageHeight) {
    m_stageWidth = stageWidth;
    m_stageHeight = stageHeight;
}

void PositionPlaceManager::o_check(const PositionType& type) {
    if (type._hasForeignType()) throw platform::IllegalOperationError("typ nieje definovany");
}

void PositionPlaceManager::_setPosition(const PositionType& type, platform::Node& node) const {
    o_check(type);
    // A reference rectangle shifts the fixed and fractional x, and the
    // fraction is of its width instead of the layout's.
    const auto& rect = type._rect;
    // The rectangle's width goes through the ratio like the stage's: with zoom 2 a width of 400
    // counts as 200, so _x 0.5 gives 100 before the offset and the rectangle's x are added.
    const double width = rect && type._typeX == PositionType::_R_H ? rect->width * m_ratio : o_width();
    double x = axisX(type, width);
    double y = axisY(type, o_height());
    if (rect && (type._typeX == PositionType::_ABSOLUTE || type._typeX == PositionType::_R_H)) x += rect->x;
    if (rect && type._typeY == PositionType::_ABSOLUTE) y += rect->y;
    // NaN fails this test, so an axis without a formula never reaches the node.
    if (!std::isnan(x)) node.x(x);
    if (!std::isnan(y)) node.y(y);
}

PositionPlaceManager::Point PositionPlaceManager::_getPosition(const PositionType& type) const {
    o_check(type);
    return Point{axisX(type, o_width()), axisY(type, o_height())};
}

}  // namespace morvi::gui
