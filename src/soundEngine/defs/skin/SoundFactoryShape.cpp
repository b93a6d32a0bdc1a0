/*
 * Overwrites the two fish lists that the base constructor has just set.
 */
#include "soundEngine/defs/skin/SoundFactoryShape.h"

#include <utility>

#include "soundEngine/defs/SoundNames.h"

namespace morvi::soundEngine {

SoundFactoryShape::SoundFactoryShape(Random random) : SoundFactory(std::move(random)) {
    // Runs after the base constructor; set earlier, these lists would not yet have a table to go
    // into.
    m_animations[FISH_EXPLOSION] = {SoundNames::fishExplosion1_shape, SoundNames::fishExplosion2_shape, SoundNames::fishExplosion3_shape};
    m_animations[FISH_GLOW_UP] = {SoundNames::fishGrow1_shape, SoundNames::fishGrow2_shape, SoundNames::fishGrow3_shape};
}

}  // namespace morvi::soundEngine
