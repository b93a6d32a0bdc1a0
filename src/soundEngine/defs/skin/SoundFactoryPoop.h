#pragma once
// The sound table of the "POOP" skin: the base table with its own sounds of
// a fish bursting and of a fish losing a life.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryPoop : public SoundFactory {
public:
    explicit SoundFactoryPoop(Random random);
};

}  // namespace morvi::soundEngine
