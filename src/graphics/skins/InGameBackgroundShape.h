#pragma once
// The shapes (opaque scenery, the classic grid at a third) background.

#include "graphics/skins/InGameBackgroundCandy.h"

namespace morvi::graphics {

class InGameBackgroundShape : public InGameBackgroundCandy {
public:
    InGameBackgroundShape() : InGameBackgroundCandy(Look{"mainBackGroundShape", true, "gameGrid", 20, 0.3}) {}
};

}  // namespace morvi::graphics
