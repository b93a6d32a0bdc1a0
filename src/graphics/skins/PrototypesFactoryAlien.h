#pragma once
// The alien skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryAlien : public PrototypesFactorySkin {
public:
    PrototypesFactoryAlien();
};

}  // namespace morvi::graphics
