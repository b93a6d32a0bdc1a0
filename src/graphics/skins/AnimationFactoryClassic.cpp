/*
 * Puts the classic cross explosion and the sea floor background into the inherited table, where a
 * lookup by id finds them.
 */
#include "graphics/skins/AnimationFactoryClassic.h"

#include "graphics/animations/ExplosionFishCrossClassic.h"
#include "graphics/skins/InGameBackgroundClassic.h"

namespace morvi::graphics {

AnimationFactoryClassic::AnimationFactoryClassic() {
    o_register<ExplosionFishCrossClassic>(FISH_EXPLOSION);
    o_register<InGameBackgroundClassic>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
