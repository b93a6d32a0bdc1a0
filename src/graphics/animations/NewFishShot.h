#pragma once
// A boss throws a new classic fish at an empty cell: straight, speeding up,
// with a trail of bubbles and a fading bubble where it lands.

#include <cstdint>

#include "graphics/animations/FlyProjectileEngine.h"

namespace morvi::graphics {

class NewFishShot : public FlyProjectileEngine {
public:
    explicit NewFishShot(std::int32_t lifes);

    void _init() override;
    void _update() override;

private:
    std::int32_t m_lifes;
    Look m_look;
};

}  // namespace morvi::graphics
