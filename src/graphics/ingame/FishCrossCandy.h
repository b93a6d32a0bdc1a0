#pragma once
// The candy skin's cross fish: the classic fish in candy pictures, sitting
// 2 pixels right of and 5 below its cell's centre.

#include "graphics/ingame/FishCrossClassic.h"

namespace morvi::graphics {

class FishCrossCandy : public FishCrossClassic {
public:
    explicit FishCrossCandy(std::shared_ptr<engine::FishCrossVO> settings);

    void _setPosition(double x, double y) override { FishCrossClassic::_setPosition(x + 2, y + 5); }
    void _initSettings() override;
};

}  // namespace morvi::graphics
