#pragma once
// The candy shot: a sweet that spins while it flies; its course stays the
// one its direction gave.

#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

class FishShotCandy : public FishShotClassic {
public:
    using FishShotClassic::FishShotClassic;

    void _initSettings() override;
    void _update() override;

protected:
    const char* o_picture() const override { return "fishShot_candy"; }
};

}  // namespace morvi::graphics
