#pragma once
// Works a layout record out against the stage size in design pixels (the
// stage size times the ratio, 1 over the zoom it was made with).

#include <cstdint>

#include "gui/PositionType.h"
#include "platform/render/Node.h"

namespace morvi::gui {

class PositionPlaceManager {
public:
    struct Point {
        double x;
        double y;
    };

    PositionPlaceManager(std::int32_t stageWidth, std::int32_t stageHeight, double zoom);

    void _resolution(std::int32_t stageWidth, std::int32_t stageHeight);

    // Both raise IllegalOperationError for a type of the other axis, before
    // touching anything. An axis of type _NONE keeps the node's value, or is
    // NaN in the point.
    void _setPosition(const PositionType& type, platform::Node& node) const;
    Point _getPosition(const PositionType& type) const;

private:
    static void o_check(const PositionType& type);
    double o_width() const { return m_stageWidth * m_ratio; }
    double o_height() const { return m_stageHeight * m_ratio; }

    std::int32_t m_stageWidth = 0;
    std::int32_t m_stageHeight = 0;
    double m_ratio;
};

}  // namespace morvi::gui
