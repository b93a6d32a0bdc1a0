#pragma once
// The diagonal laser: its picture with the digit and the tint of its lives.

#include <memory>

#include "engine/core/vo/FishLaserCrossDiagonalVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishLaserCrossDiagonalTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishLaserCrossDiagonalTechnic(std::shared_ptr<engine::FishLaserCrossDiagonalVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishLaserCrossDiagonalVO> m_settings;
};

}  // namespace morvi::graphics
