/*
 * Adds nothing to the base table; only the random source passes through.
 */
#include "soundEngine/defs/skin/SoundFactoryTechnic.h"

#include <utility>

namespace morvi::soundEngine {

SoundFactoryTechnic::SoundFactoryTechnic(Random random) : SoundFactory(std::move(random)) {}

}  // namespace morvi::soundEngine
