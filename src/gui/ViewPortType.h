#pragma once
// The two veil pictures: a round or a square clearing in the opening.

#include <cstdint>

namespace morvi::gui {

class ViewPortType {
public:
    ViewPortType() = delete;

    static constexpr std::int32_t CIRCLE = 0;     // "viewPortCircle"
    static constexpr std::int32_t RECTANGLE = 1;  // "viewPortRec"
};

}  // namespace morvi::gui
