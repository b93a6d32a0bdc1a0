/*
 * Lets the base constructor fill the whole table, then overwrites the two fish lists.
 */
#include "soundEngine/defs/skin/SoundFactoryAlien.h"

#include <utility>

#include "soundEngine/defs/SoundNames.h"

namespace morvi::soundEngine {

SoundFactoryAlien::SoundFactoryAlien(Random random) : SoundFactory(std::move(random)) {
    // Assignment replaces the list, so no classic fish sound stays in the draw.
    m_animations[FISH_EXPLOSION] = {SoundNames::fishExplosion1_alien, SoundNames::fishExplosion2_alien, SoundNames::fishExplosion3_alien};
    m_animations[FISH_GLOW_UP] = {SoundNames::fishGrow1_alien, SoundNames::fishGrow2_alien, SoundNames::fishGrow3_alien};
}

}  // namespace morvi::soundEngine
