#pragma once
// A boss throws an icy light at a fish: on a curve through a random point,
// with an ice trail and a small flash where it lands.

#include "graphics/animations/FlyProjectileEngine.h"

namespace morvi::graphics {

class FreezeShot : public FlyProjectileEngine {
public:
    FreezeShot();

    void _init() override;
    void _update() override;

private:
    Look m_look;
};

}  // namespace morvi::graphics
