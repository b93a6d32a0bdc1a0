#pragma once
// The poop skin's cross fish: the classic fish in poop pictures and sizes; it
// swells again on every status change, even when its lives stay.

#include "graphics/ingame/FishCrossClassic.h"

namespace morvi::graphics {

class FishCrossPoop : public FishCrossClassic {
public:
    explicit FishCrossPoop(std::shared_ptr<engine::FishCrossVO> settings);

    void _initSettings() override;
    void _updateSettings() override { _initSettings(); }
};

}  // namespace morvi::graphics
