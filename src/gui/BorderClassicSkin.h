#pragma once
// The thin grey frame of the plain bordered button.

#include <cstdint>

#include "gui/BorderedShape.h"

namespace morvi::gui {

class BorderClassicSkin : public BorderedShape {
public:
    BorderClassicSkin(std::int32_t widht, std::int32_t height);
};

}  // namespace morvi::gui
