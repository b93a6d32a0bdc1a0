/*
 * Registers the shape explosion and background by class, so the base can build them without
 * knowing either type.
 */
#include "graphics/skins/AnimationFactoryShape.h"

#include "graphics/animations/AnimationBoomShape.h"
#include "graphics/skins/InGameBackgroundShape.h"

namespace morvi::graphics {

AnimationFactoryShape::AnimationFactoryShape() {
    o_register<AnimationBoomShape>(FISH_EXPLOSION);
    o_register<InGameBackgroundShape>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
