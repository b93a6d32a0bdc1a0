#pragma once
// One super weapon of the table: its manager id, panel icon, coin price id
// and what the placement cursor shows for it.

#include <cstdint>
#include <string>

#include "ingame/CursorAnimatorDefinition.h"

namespace morvi::ingame {

class SuperWeaponDefinition {
public:
    std::int32_t _superWeaponId = -1;
    std::int32_t _iconInGui = -1;
    std::string _superWeaponGoldProductId;
    CursorAnimatorDefinition _cursorAnimatorDefinition;
};

}  // namespace morvi::ingame
