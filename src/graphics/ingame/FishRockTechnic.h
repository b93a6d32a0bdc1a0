#pragma once
// The rock: always the digit 0 in the tint of no lives.

#include <memory>

#include "engine/core/vo/FishRockVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishRockTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishRockTechnic(std::shared_ptr<engine::FishRockVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishRockVO> m_settings;
};

}  // namespace morvi::graphics
