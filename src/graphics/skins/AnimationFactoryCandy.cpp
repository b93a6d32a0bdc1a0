/*
 * Binds the candy explosion and background classes to the two ids of the base, ready once the
 * constructor ends.
 */
#include "graphics/skins/AnimationFactoryCandy.h"

#include "graphics/animations/AnimationBoomCandy.h"
#include "graphics/skins/InGameBackgroundCandy.h"

namespace morvi::graphics {

AnimationFactoryCandy::AnimationFactoryCandy() {
    o_register<AnimationBoomCandy>(FISH_EXPLOSION);
    o_register<InGameBackgroundCandy>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
