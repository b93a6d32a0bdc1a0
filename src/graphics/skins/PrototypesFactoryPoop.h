#pragma once
// The poop skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryPoop : public PrototypesFactorySkin {
public:
    PrototypesFactoryPoop();
};

}  // namespace morvi::graphics
