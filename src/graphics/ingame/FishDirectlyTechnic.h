#pragma once
// The directed fish: a beam turned to its record's direction, with the digit
// and the tint of its lives; the digit stays upright.

#include <memory>

#include "engine/core/vo/FishDirectlyVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishDirectlyTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishDirectlyTechnic(std::shared_ptr<engine::FishDirectlyVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishDirectlyVO> m_settings;
};

}  // namespace morvi::graphics
