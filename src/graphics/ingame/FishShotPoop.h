#pragma once
// The poop shot: wherever it ends, it shrinks and fades where it is.

#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

class FishShotPoop : public FishShotClassic {
public:
    using FishShotClassic::FishShotClassic;

    void _fadeOut(bool /*outOfMap*/) override { FishShotClassic::_fadeOut(true); }

protected:
    const char* o_picture() const override { return "fishShot_poop"; }
};

}  // namespace morvi::graphics
