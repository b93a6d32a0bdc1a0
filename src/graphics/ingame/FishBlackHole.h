#pragma once
// The black hole: a whirl that opens behind the other pieces, spins fast
// at first and calms to a steady turn.

#include <memory>

#include "engine/core/vo/FishBlackHoleVO.h"
#include "graphics/ingame/AbstractFishBasic.h"

namespace morvi::graphics {

class FishBlackHole : public AbstractFishBasic {
public:
    static constexpr std::int32_t HOLE_TAP_SIZE = 65;

    explicit FishBlackHole(std::shared_ptr<engine::FishBlackHoleVO> settings) : m_settings(std::move(settings)) {}

    void _init() override;
    void _initSettings() override;
    void _updateSettings() override { _initSettings(); }
    void _update() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishBlackHoleVO> m_settings;
    bool m_inicialized = false;
    double m_faster = 1;
};

}  // namespace morvi::graphics
