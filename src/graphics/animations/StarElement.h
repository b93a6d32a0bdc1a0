#pragma once
// One twinkling star of a StarAnimationRandom: it waits its delay, fades in
// while growing, fades out while turning, and starts over.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class StarElement : public gstage::GSpriteElementary {
public:
    explicit StarElement(std::int32_t textureId);

    // Delay, time, alpha 0, scale 0.1 and a new final scale.
    void _reset();
    // The delay between two shows, also the wait before the next one.
    void _setDefault(std::int32_t delay);
    void _update();

    std::int32_t _delay = 0;

private:
    std::int32_t m_default = 60;
    std::int32_t m_currentTime = 0;
    std::int32_t m_totalTime = 20;
    double m_finalScale = 1;
};

}  // namespace morvi::graphics
