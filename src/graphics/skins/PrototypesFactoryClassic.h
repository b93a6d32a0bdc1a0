#pragma once
// The classic skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryClassic : public PrototypesFactorySkin {
public:
    PrototypesFactoryClassic();
};

}  // namespace morvi::graphics
