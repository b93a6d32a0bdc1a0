/*
 * Stores makers for the poop cross explosion and background under the base's ids; each request
 * then builds its own object.
 */
#include "graphics/skins/AnimationFactoryPoop.h"

#include "graphics/animations/ExplosionFishCrossPoop.h"
#include "graphics/skins/InGameBackgroundPoop.h"

namespace morvi::graphics {

AnimationFactoryPoop::AnimationFactoryPoop() {
    o_register<ExplosionFishCrossPoop>(FISH_EXPLOSION);
    o_register<InGameBackgroundPoop>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
