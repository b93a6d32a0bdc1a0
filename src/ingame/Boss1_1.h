#pragma once
// The first boss level of the big fish: it flies in and throws a two-life fish after every move.
// Its turns are engine::Boss1_1Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_1 : public BossAbstract {
public:
    Boss1_1();
};

}  // namespace morvi::ingame
