/*
 * Spins the picture of a classic shot. The base fixes the direction vector first, so the random
 * start angle does not bend the course.
 */
#include "graphics/ingame/FishShotCandy.h"

#include "graphics/animations/AnimationRandom.h"

namespace morvi::graphics {

void FishShotCandy::_initSettings() {
    FishShotClassic::_initSettings();
    if (m_graphics) m_graphics->rotation(AnimationRandom::_random() * 6);
}

void FishShotCandy::_update() {
    if (m_graphics) m_graphics->rotation(m_graphics->rotation() + 0.5);
    FishShotClassic::_update();
}

}  // namespace morvi::graphics
