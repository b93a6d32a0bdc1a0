#pragma once
// The shapes skin's cross fish: one shape picture whose tint and size tell
// the lives; it pops up from almost nothing at level start and eases to
// each new size with an overshoot.

#include <cstdint>
#include <memory>

#include "engine/core/vo/FishCrossVO.h"
#include "foundation/GTweenRef.h"
#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/ingame/ColorTransformComponent.h"

namespace morvi::graphics {

class FishCrossShape : public AbstractFishBasic {
public:
    explicit FishCrossShape(std::shared_ptr<engine::FishCrossVO> settings);

    void _init() override;
    void _initSettings() override;
    void _updateSettings() override;
    void _update() override;
    void _remove() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

    // Tint and resting scale for lives 1 to 4 (the nearest outside).
    static std::uint32_t _colorFor(std::int32_t lives);
    static double _scaleFor(std::int32_t lives);

private:
    void o_setSize(double goal);

    std::shared_ptr<engine::FishCrossVO> m_settings;
    std::unique_ptr<ColorTransformComponent> m_colorTransform;
    foundation::GTweenRef m_scaleTween;
    std::int32_t m_lastLifeSet = -1;
    bool m_lastFreeze = false;
    bool m_firstSize = true;
};

}  // namespace morvi::graphics
