#pragma once
// The mine: armed with two lives (small, wobbling, its lit picture
// blinking); primed with one (full size, glowing red, a portal pulsing
// around it until it goes).

#include <cstdint>
#include <memory>

#include "engine/core/vo/FishCrossDiagonalVO.h"
#include "graphics/ingame/AbstractFishBasic.h"

namespace morvi::graphics {

class TweenPortalingContinues;

class FishCrossDiagonal : public AbstractFishBasic {
public:
    explicit FishCrossDiagonal(std::shared_ptr<engine::FishCrossDiagonalVO> settings);

    void _init() override;
    void _initSettings() override;
    void _updateSettings() override { _initSettings(); }
    void _update() override;
    void _remove() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

    gstage::GSpriteGstage* m_fishTextureRed = nullptr;
    bool _hasPortal() const { return m_tweenPortaling != nullptr; }
    double _finalSize() const { return m_finalSize; }

private:
    std::shared_ptr<engine::FishCrossDiagonalVO> m_settings;
    std::int32_t m_lastLifeSet = -1;
    double m_finalSize = 1;
    double m_currentSize = 0;
    double m_finalProgress = 0;
    double m_currentProgress = 0;
    double m_iterator1 = 0;
    double m_iterator3 = 0;
    double m_scaleMoveOffsetX = 0;
    double m_scaleMoveOffsetY = 0;
    TweenPortalingContinues* m_tweenPortaling = nullptr;
};

}  // namespace morvi::graphics
