#pragma once
// The alien skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryAlien : public AnimationFactory {
public:
    AnimationFactoryAlien();
};

}  // namespace morvi::graphics
