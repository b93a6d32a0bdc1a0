#pragma once
// The sound table of the "TECHNIC" skin: the classic set of the base table,
// since no technic fish sounds exist.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryTechnic : public SoundFactory {
public:
    explicit SoundFactoryTechnic(Random random);
};

}  // namespace morvi::soundEngine
