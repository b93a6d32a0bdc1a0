#pragma once
// The sound table of the "CANDY" skin: the base table with its own sounds of
// a fish bursting and of a fish losing a life.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryCandy : public SoundFactory {
public:
    explicit SoundFactoryCandy(Random random);
};

}  // namespace morvi::soundEngine
