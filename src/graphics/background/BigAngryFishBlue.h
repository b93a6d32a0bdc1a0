#pragma once
// The blue big fish of the menu scenery.

#include <cstdint>

#include "graphics/background/BigAngryFish.h"

namespace morvi::graphics {

class BigAngryFishBlue : public BigAngryFish {
public:
    BigAngryFishBlue(std::int32_t posX, std::int32_t posY, double rotation);

    void _setTexturesAndOffsets() override;
};

}  // namespace morvi::graphics
