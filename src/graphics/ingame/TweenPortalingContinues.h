#pragma once
// The primed mine's portal: a growing, fading aura every 12 frames until its
// owner tells it to fade; then two flares, and the end when no aura is left.

#include <cstdint>
#include <vector>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenPortalingContinues : public AnimationPosition {
public:
    static constexpr std::int32_t AURA_TIME = 30;

    void _init() override;
    void _update() override;
    // Once; the owner drops the effect after it.
    void _fadeOut();

    std::int32_t _auras() const { return static_cast<std::int32_t>(m_auras.size()); }

private:
    struct Aura {
        gstage::GSpriteGstage* sprite;
        std::int32_t time;
    };
    void o_endIfDone();

    gstage::GSpriteGstage* m_container = nullptr;
    std::vector<Aura> m_auras;
    bool m_fading = false;
    double m_scaleFactor = 1.5;
    std::int32_t m_counter = 0;
};

}  // namespace morvi::graphics
