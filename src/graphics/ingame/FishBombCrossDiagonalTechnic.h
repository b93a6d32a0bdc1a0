#pragma once
// The diagonal bomb: its picture with the digit and the tint of its lives.

#include <memory>

#include "engine/core/vo/FishBombCrossDiagonalVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishBombCrossDiagonalTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishBombCrossDiagonalTechnic(std::shared_ptr<engine::FishBombCrossDiagonalVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishBombCrossDiagonalVO> m_settings;
};

}  // namespace morvi::graphics
