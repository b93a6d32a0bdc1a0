/*
 * Reuses the candy background's building and removal with alien pictures, the grid 14 units
 * further left (5 against 19).
 */
#pragma once
// The alien background.

#include "graphics/skins/InGameBackgroundCandy.h"

namespace morvi::graphics {

class InGameBackgroundAlien : public InGameBackgroundCandy {
public:
    InGameBackgroundAlien() : InGameBackgroundCandy(Look{"mainBackGroundAlien", false, "gameGridAlien", 5, 1}) {}
};

}  // namespace morvi::graphics
