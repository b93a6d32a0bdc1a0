#pragma once
// The technic shot: full size from its first frame, no digit; it goes at
// once when told to fade out.

#include <memory>

#include "engine/core/vo/FishShotVO.h"
#include "foundation/MathGeometric.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"

namespace morvi::graphics {

class FishShotTechnic : public AbstractFishBasicTechnic {
public:
    explicit FishShotTechnic(std::shared_ptr<engine::FishShotVO> settings) : m_settings(std::move(settings)) {}

    void _init() override;
    void _initSettings() override;
    void _update() override;
    void _fadeOut(bool /*outOfMap*/) override { AbstractFishBasicTechnic::_remove(); }
    engine::SettingsPtr _getSettings() override { return m_settings; }

protected:
    void o_refreshSettings() override {}

private:
    std::shared_ptr<engine::FishShotVO> m_settings;
    foundation::MathGeometric::Point m_directionVector{0, -1};
    double m_speedOnTick = 0;
};

}  // namespace morvi::graphics
