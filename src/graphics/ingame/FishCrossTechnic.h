#pragma once
// The technic skin's cross fish: one picture, the life digit and the tint
// by lives; no swell.

#include <memory>

#include "engine/core/vo/FishCrossVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishCrossTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishCrossTechnic(std::shared_ptr<engine::FishCrossVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishCrossVO> m_settings;
    bool m_lastFreeze = false;
};

}  // namespace morvi::graphics
