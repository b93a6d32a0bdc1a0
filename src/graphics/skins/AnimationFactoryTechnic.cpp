/*
 * Pairs its own explosion with the classic background, so a change to InGameBackgroundClassic
 * shows in this skin as well.
 */
#include "graphics/skins/AnimationFactoryTechnic.h"

#include "graphics/animations/AnimationBoomTechnic.h"
#include "graphics/skins/InGameBackgroundClassic.h"

namespace morvi::graphics {

AnimationFactoryTechnic::AnimationFactoryTechnic() {
    o_register<AnimationBoomTechnic>(FISH_EXPLOSION);
    o_register<InGameBackgroundClassic>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
