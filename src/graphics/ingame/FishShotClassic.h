#pragma once
// The classic shot: it grows in and flies on its own from its cell in its
// record's direction at the record's speed; told to fade out, it shrinks
// where it is (off the grid) or spins down on its cell, then takes itself
// off the stage. It has no tap rectangle, and being removed by others does
// nothing.

#include <memory>

#include "engine/core/vo/FishShotVO.h"
#include "foundation/MathGeometric.h"
#include "graphics/ingame/AbstractFishBasic.h"

namespace morvi::graphics {

class FishShotClassic : public AbstractFishBasic {
public:
    explicit FishShotClassic(std::shared_ptr<engine::FishShotVO> settings);

    void _init() override;
    void _initSettings() override;
    void _update() override;
    void _remove() override {}
    void _fadeOut(bool outOfMap) override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

    bool _isFadingOut() const { return m_fadeOut; }
    double _getSpeedOnTick() const { return m_speedOnTick; }
    // Rotation for a direction code: a full turn for 0.
    static double _rotationFor(std::int32_t move);
    // Pixels per frame for the record's current step period.
    static double _speedFor(const engine::FishShotVO& settings);

protected:
    void o_refreshSettings() override {}
    // The classic picture; the skins' shots put their own.
    virtual const char* o_picture() const { return "fishShot_classic"; }

    std::shared_ptr<engine::FishShotVO> m_settings;
    foundation::MathGeometric::Point m_directionVector{0, -1};
    double m_speedOnTick = 0;
    bool m_fadeOut = false;
    bool m_outOfMap = false;
};

}  // namespace morvi::graphics
