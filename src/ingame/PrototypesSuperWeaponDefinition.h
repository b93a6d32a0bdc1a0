#pragma once
// The fixed table of the two super weapons, keyed by the rule engine's
// manager ids: 15 turns the fish of a cell and its nearest like it, 16
// implodes the 3 × 3 block around a cell. Texture ids are read when the
// table is built, so it is built after the atlases load.

#include <cstdint>
#include <map>

#include "ingame/SuperWeaponDefinition.h"

namespace morvi::ingame {

class PrototypesSuperWeaponDefinition {
public:
    static constexpr std::int32_t SUPERWEAPON_TRANSFORM = 15;
    static constexpr std::int32_t SUPERWEAPON_IMPLOSION = 16;

    PrototypesSuperWeaponDefinition();

    // None for an id outside the table.
    const SuperWeaponDefinition* _getSuperWeapon(std::int32_t id) const;

private:
    std::map<std::int32_t, SuperWeaponDefinition> m_definitions;
};

}  // namespace morvi::ingame
