/*
 * Stores the centre that derived effects read in their _init.
 */
#include "graphics/animations/AnimationPosition.h"

namespace morvi::graphics {

void AnimationPosition::_setPosition(double posX, double posY) {
    m_startX = posX;
    m_startY = posY;
}

}  // namespace morvi::graphics
