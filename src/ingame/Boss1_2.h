#pragma once
// The second boss level of the big fish: it stands by and throws two-life fish, every fourth a four-life one.
// Its turns are engine::Boss1_2Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_2 : public BossAbstract {
public:
    Boss1_2();

    // Turns taken so far (for tests).
    std::int32_t _getTotalBossMoves() const;
};

}  // namespace morvi::ingame
