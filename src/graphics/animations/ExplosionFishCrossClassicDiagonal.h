#pragma once
// The mine's burst, the same in every skin: the classic flash and bubbles
// without the sheet.

#include "graphics/animations/ExplosionFishCrossClassic.h"

namespace morvi::graphics {

class ExplosionFishCrossClassicDiagonal : public ExplosionFishCrossClassic {
public:
    ExplosionFishCrossClassicDiagonal() : ExplosionFishCrossClassic(false) {}
};

}  // namespace morvi::graphics
