#pragma once
// The laser: its picture with the digit and the tint of its lives.

#include <memory>

#include "engine/core/vo/FishLaserCrossVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishLaserCrossTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishLaserCrossTechnic(std::shared_ptr<engine::FishLaserCrossVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishLaserCrossVO> m_settings;
};

}  // namespace morvi::graphics
