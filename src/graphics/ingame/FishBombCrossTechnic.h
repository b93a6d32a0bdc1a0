#pragma once
// The bomb: its picture with the digit and the tint of its lives.

#include <memory>

#include "engine/core/vo/FishBombCrossVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishBombCrossTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishBombCrossTechnic(std::shared_ptr<engine::FishBombCrossVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishBombCrossVO> m_settings;
};

}  // namespace morvi::graphics
