#pragma once
// The time bomb's portal: a silhouette that charges red over 50 frames while
// up to four shrinking auras loop around it, then two flares and the auras
// leaving one by one at the ends of their cycles.

#include <cstdint>
#include <vector>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenPortaling : public AnimationPosition {
public:
    static constexpr std::int32_t CYCLE = 44;

    void _init() override;
    void _update() override;
    void _setProgress(double progress);
    void _fadeOut();

    std::int32_t _auras() const { return static_cast<std::int32_t>(m_auras.size()); }
    bool _fading() const { return m_fading; }

private:
    struct Aura {
        gstage::GSpriteGstage* sprite;
        std::int32_t time;
    };
    void o_startAura();
    void o_stepAuras();

    gstage::GSpriteGstage* m_container = nullptr;
    gstage::GSpriteGstage* m_silhouette = nullptr;
    std::vector<Aura> m_auras;
    bool m_fading = false;
    double m_scaleFactor = 1.5;
    std::int32_t m_totalTime = 50;
    std::int32_t m_counter = 0;
};

}  // namespace morvi::graphics
