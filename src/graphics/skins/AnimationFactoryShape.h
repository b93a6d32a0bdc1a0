#pragma once
// The shape skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryShape : public AnimationFactory {
public:
    AnimationFactoryShape();
};

}  // namespace morvi::graphics
