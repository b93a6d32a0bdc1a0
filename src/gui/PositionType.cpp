/*
 * Stores the values of a record as given and tests whether either axis uses a type meant for the
 * other. Construction accepts any pair of types; the calculator runs the test when it uses the
 * record.
 */
#include "gui/PositionType.h"

namespace morvi::gui {

PositionType::PositionType(double x, std::int32_t typeX, double y, std::int32_t typeY, double offsetX,
                           double offsetY, std::optional<platform::Rect> rect)
    : _typeX(typeX), _typeY(typeY), _x(x), _y(y), _offsetX(offsetX), _offsetY(offsetY), _rect(rect) {}

bool PositionType::_hasForeignType() const {
    // _NONE and _ABSOLUTE fit both axes, so they pass.
    const bool badX = _typeX == _R_V || _typeX == _M_B || _typeX == _M_T;
    const bool badY = _typeY == _R_H || _typeY == _M_L || _typeY == _M_R;
    return badX || badY;
}

}  // namespace morvi::gui
