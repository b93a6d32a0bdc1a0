#pragma once
// The poop (its grid picture 46 units left of the candy one) background.

#include "graphics/skins/InGameBackgroundCandy.h"

namespace morvi::graphics {

class InGameBackgroundPoop : public InGameBackgroundCandy {
public:
    InGameBackgroundPoop() : InGameBackgroundCandy(Look{"mainBackGroundPoop", false, "gameGridPoop", -27, 1}) {}
};

}  // namespace morvi::graphics
