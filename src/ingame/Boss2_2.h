#pragma once
// The second boss level of the jellyfish: every second move it charges a fish and its two nearest twins.
// Its turns are engine::Boss2_2Rules.

#include "ingame/BossAbstract.h"

namespace morvi::ingame {

class Boss2_2 : public BossAbstract {
public:
    Boss2_2();
};

}  // namespace morvi::ingame
