#pragma once
// A Shape on the plain picture, which shows its tint as it is.

#include <cstdint>

#include "gui/Shape.h"

namespace morvi::gui {

class ShapeClassic : public Shape {
public:
    ShapeClassic(std::int32_t widht, std::int32_t height, std::uint32_t color = 0xD8D8D8);
};

}  // namespace morvi::gui
