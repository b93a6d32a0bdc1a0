#pragma once
// The technic skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryTechnic : public PrototypesFactorySkin {
public:
    PrototypesFactoryTechnic();
};

}  // namespace morvi::graphics
