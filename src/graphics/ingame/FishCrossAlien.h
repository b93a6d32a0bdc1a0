#pragma once
// The alien skin's cross fish: the classic fish in alien pictures and sizes; it
// swells again on every status change, even when its lives stay.

#include "graphics/ingame/FishCrossClassic.h"

namespace morvi::graphics {

class FishCrossAlien : public FishCrossClassic {
public:
    explicit FishCrossAlien(std::shared_ptr<engine::FishCrossVO> settings);

    void _initSettings() override;
    void _updateSettings() override { _initSettings(); }
};

}  // namespace morvi::graphics
