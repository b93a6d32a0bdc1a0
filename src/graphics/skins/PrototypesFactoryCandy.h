#pragma once
// The candy skin's kind table: its cross fish and its shot, and the
// views every skin shares.

#include "graphics/skins/PrototypesFactorySkin.h"

namespace morvi::graphics {

class PrototypesFactoryCandy : public PrototypesFactorySkin {
public:
    PrototypesFactoryCandy();
};

}  // namespace morvi::graphics
