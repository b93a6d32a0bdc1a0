/*
 * Passes the random source on and leaves the base table unchanged.
 */
#include "soundEngine/defs/skin/SoundFactoryClassic.h"

#include <utility>

namespace morvi::soundEngine {

SoundFactoryClassic::SoundFactoryClassic(Random random) : SoundFactory(std::move(random)) {}

}  // namespace morvi::soundEngine
