/*
 * Adds a width pulse and a random flicker to the classic shot, both written before the base step
 * moves it.
 */
#include "graphics/ingame/FishShotAlien.h"

#include <cmath>

#include "graphics/animations/AnimationRandom.h"

namespace morvi::graphics {

void FishShotAlien::_initSettings() {
    FishShotClassic::_initSettings();
    if (m_graphics) m_graphics->blendMode(platform::BlendMode::Add);
}

void FishShotAlien::_update() {
    if (m_graphics) {
        m_graphics->scaleX(1 + std::sin(m_iterator) * 0.2);
        m_iterator += 0.5;
        // Stops once the shot fades, or it would overwrite the alpha that the base is lowering.
        if (!m_fadeOut) m_graphics->alpha(0.35 + AnimationRandom::_random() * 0.65);
    }
    FishShotClassic::_update();
}

}  // namespace morvi::graphics
