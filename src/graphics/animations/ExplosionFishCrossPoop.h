#pragma once
// The poop burst: the burst sheet, a grin that swells and fades, and a puff
// of particles and three arcing bubbles that play on by themselves.

#include "graphics/animations/AnimationPosition.h"
#include "gstage/BasicSheet.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class ExplosionFishCrossPoop : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    void _remove() override { AnimationPosition::_remove(); }

private:
    void o_endTest();

    gstage::GSpriteGstage* m_light = nullptr;
    gstage::BasicSheet* m_sheet = nullptr;
};

}  // namespace morvi::graphics
