#pragma once
// The sound table of the "CLASSIC" skin: the base table as it stands, whose
// fish sounds are the classic set.

#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundFactoryClassic : public SoundFactory {
public:
    explicit SoundFactoryClassic(Random random);
};

}  // namespace morvi::soundEngine
