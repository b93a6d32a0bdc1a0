/*
 * Builds on the filled base table and swaps in candy names for two ids.
 */
#include "soundEngine/defs/skin/SoundFactoryCandy.h"

#include <utility>

#include "soundEngine/defs/SoundNames.h"

namespace morvi::soundEngine {

SoundFactoryCandy::SoundFactoryCandy(Random random) : SoundFactory(std::move(random)) {
    // The other ids keep their base names, as only these two keys are assigned.
    m_animations[FISH_EXPLOSION] = {SoundNames::fishExplosion1_candy, SoundNames::fishExplosion2_candy, SoundNames::fishExplosion3_candy};
    m_animations[FISH_GLOW_UP] = {SoundNames::fishGrow1_candy, SoundNames::fishGrow2_candy, SoundNames::fishGrow3_candy};
}

}  // namespace morvi::soundEngine
