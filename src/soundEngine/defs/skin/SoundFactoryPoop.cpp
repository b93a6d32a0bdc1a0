/*
 * Replaces both fish lists after the base constructor has filled the table.
 */
#include "soundEngine/defs/skin/SoundFactoryPoop.h"

#include <utility>

#include "soundEngine/defs/SoundNames.h"

namespace morvi::soundEngine {

SoundFactoryPoop::SoundFactoryPoop(Random random) : SoundFactory(std::move(random)) {
    m_animations[FISH_EXPLOSION] = {SoundNames::fishExplosion1_poop, SoundNames::fishExplosion2_poop, SoundNames::fishExplosion3_poop};
    // Four names here against three in the base; the draw goes by the list's size, so nothing else
    // changes.
    m_animations[FISH_GLOW_UP] = {SoundNames::fishGrow1_poop, SoundNames::fishGrow2_poop, SoundNames::fishGrow3_poop, SoundNames::fishGrow4_poop};
}

}  // namespace morvi::soundEngine
