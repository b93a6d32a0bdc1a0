#pragma once
// The last boss level of the big fish: it throws two-life fish on the busiest cells and leaves with a bang.
// Its turns are engine::Boss1_3Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss1_3 : public BossAbstract {
public:
    Boss1_3();
};

}  // namespace morvi::ingame
