/*
 * Cycles a star between waiting and a short show, driven by two counters: _delay runs down to
 * below zero, then m_currentTime runs up to m_totalTime and _reset begins the next wait with a new
 * size.
 */
#include "graphics/animations/StarElement.h"

#include <cmath>

#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"

namespace morvi::graphics {

StarElement::StarElement(std::int32_t textureId) {
    _setTexture(AnimationPicture::_texture(textureId));
    blendMode(platform::BlendMode::Add);
    _reset();
}

void StarElement::_reset() {
    _delay = m_default;
    m_currentTime = 0;
    alpha(0);
    _setScale(0.1, 0.1);
    m_finalScale = 0.3 + AnimationRandom::_random() * 2.5;
}

void StarElement::_setDefault(std::int32_t delay) {
    m_default = delay;
    _delay = delay;
}

void StarElement::_update() {
    if (_delay < 0) {
        if (m_currentTime == m_totalTime) {
            _reset();
        } else {
            const double p = static_cast<double>(m_currentTime) / m_totalTime;
            if (p <= 0.3) {
                // At time 6 of 20, p is 0.3 and both branches give alpha 1, so the fade joins
                // without a jump. Growth stops there at sin(0.471), about 0.45 of m_finalScale.
                alpha(p / 0.3);
                const double s = m_finalScale * std::sin(1.57 * p);
                _setScale(s, s);
            }
            if (p >= 0.3) alpha(1 - (p - 0.3) / 0.7);
            rotation(rotation() + 0.09);
        }
        ++m_currentTime;
    }
    // Keeps falling during the show, which holds it below zero until _reset restores the wait.
    --_delay;
}

}  // namespace morvi::graphics
