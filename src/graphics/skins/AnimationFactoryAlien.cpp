/*
 * Fills the inherited table during construction with makers for the alien explosion and
 * background; neither object is built until requested.
 */
#include "graphics/skins/AnimationFactoryAlien.h"

#include "graphics/animations/AnimationBoomAlien.h"
#include "graphics/skins/InGameBackgroundAlien.h"

namespace morvi::graphics {

AnimationFactoryAlien::AnimationFactoryAlien() {
    o_register<AnimationBoomAlien>(FISH_EXPLOSION);
    o_register<InGameBackgroundAlien>(INGAME_BACKGROUND);
}

}  // namespace morvi::graphics
