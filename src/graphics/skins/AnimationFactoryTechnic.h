#pragma once
// The technic skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryTechnic : public AnimationFactory {
public:
    AnimationFactoryTechnic();
};

}  // namespace morvi::graphics
