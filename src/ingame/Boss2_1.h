#pragma once
// The first boss level of the jellyfish: it flies in and charges one fish with a life after every move.
// Its turns are engine::Boss2_1Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss2_1 : public BossAbstract {
public:
    Boss2_1();
};

}  // namespace morvi::ingame
