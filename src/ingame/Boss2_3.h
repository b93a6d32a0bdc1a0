#pragma once
// The last boss level of the jellyfish: a bolt, a rest, two one-life fish and a rest; it leaves with a bang.
// Its turns are engine::Boss2_3Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss2_3 : public BossAbstract {
public:
    Boss2_3();

    // Turns taken so far (for tests).
    std::size_t _getTotalBossMoves() const;
};

}  // namespace morvi::ingame
