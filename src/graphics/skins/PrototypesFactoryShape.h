#pragma once
// The shape skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryShape : public PrototypesFactorySkin {
public:
    PrototypesFactoryShape();
};

}  // namespace morvi::graphics
