#pragma once
// The sound table of the "SHAPES" skin: the base table with its own sounds of
// a fish bursting and of a fish losing a life.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryShape : public SoundFactory {
public:
    explicit SoundFactoryShape(Random random);
};

}  // namespace morvi::soundEngine
