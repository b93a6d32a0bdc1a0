#pragma once
// The sound table of the "ALIEN" skin: the base table with its own sounds of
// a fish bursting and of a fish losing a life.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryAlien : public SoundFactory {
public:
    explicit SoundFactoryAlien(Random random);
};

}  // namespace morvi::soundEngine
