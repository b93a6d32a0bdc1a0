#pragma once
// One place on the screen: how each axis is worked out from the layout size
// (a fixed value, a fraction of the size, or a distance from an edge) and
// what is added to it.

#include <cstdint>
#include <optional>

#include "platform/render/Rect.h"

namespace morvi::gui {

class PositionType {
public:
    static constexpr std::int32_t _NONE = -1;
    static constexpr std::int32_t _ABSOLUTE = 0;
    static constexpr std::int32_t _R_V = 1;
    static constexpr std::int32_t _R_H = 2;
    static constexpr std::int32_t _M_L = 3;
    static constexpr std::int32_t _M_R = 4;
    static constexpr std::int32_t _M_B = 5;
    static constexpr std::int32_t _M_T = 6;

    PositionType(double x = 0, std::int32_t typeX = _NONE, double y = 0, std::int32_t typeY = _NONE,
                 double offsetX = 0, double offsetY = 0, std::optional<platform::Rect> rect = std::nullopt);

    // Whether an axis names a type of the other axis (x: 1, 5, 6; y: 2, 3, 4).
    bool _hasForeignType() const;

    std::int32_t _typeX;
    std::int32_t _typeY;
    double _x;
    double _y;
    double _offsetX;
    double _offsetY;
    std::optional<platform::Rect> _rect;
};

}  // namespace morvi::gui
