#pragma once
// The classic skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryClassic : public AnimationFactory {
public:
    AnimationFactoryClassic();
};

}  // namespace morvi::graphics
