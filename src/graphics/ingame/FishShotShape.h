#pragma once
// The shapes shot: grows in from 0.4 instead of 0.2.

#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

class FishShotShape : public FishShotClassic {
public:
    using FishShotClassic::FishShotClassic;

    void _initSettings() override {
        FishShotClassic::_initSettings();
        if (m_graphics) m_graphics->_setScale(0.4, 0.4);
    }

protected:
    const char* o_picture() const override { return "fishShot_shape"; }
};

}  // namespace morvi::graphics
