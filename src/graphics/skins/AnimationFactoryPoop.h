#pragma once
// The poop skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryPoop : public AnimationFactory {
public:
    AnimationFactoryPoop();
};

}  // namespace morvi::graphics
