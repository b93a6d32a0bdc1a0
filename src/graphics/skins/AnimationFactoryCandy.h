#pragma once
// The candy skin's effects: its fish explosion and its in-game background.

#include "graphics/skins/AnimationFactory.h"

namespace morvi::graphics {

class AnimationFactoryCandy : public AnimationFactory {
public:
    AnimationFactoryCandy();
};

}  // namespace morvi::graphics
