#pragma once
// The alien shot: a pulsing, flickering beam drawn additively.

#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

class FishShotAlien : public FishShotClassic {
public:
    using FishShotClassic::FishShotClassic;

    void _initSettings() override;
    void _update() override;

protected:
    const char* o_picture() const override { return "fishDirectly_alienLaser2"; }

private:
    double m_iterator = 0;
};

}  // namespace morvi::graphics
