/*
 * Builds both definitions through one helper and stores them in a map that does not change after
 * construction. A lookup hands out a pointer into that map, so it holds as long as the table does.
 */
#include "ingame/PrototypesSuperWeaponDefinition.h"

#include "config/BitmapkontextNames.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

namespace {

SuperWeaponDefinition makeDefinition(std::int32_t id, std::int32_t icon, const std::string& productId,
                                     std::vector<std::vector<double>> place) {
    SuperWeaponDefinition definition;
    definition._superWeaponId = id;
    definition._iconInGui = icon;
    definition._superWeaponGoldProductId = productId;
    // The cursor carries the same icon as the panel button, so both are set from one argument.
    definition._cursorAnimatorDefinition._iconId = icon;
    definition._cursorAnimatorDefinition._range = 0;
    definition._cursorAnimatorDefinition._place = std::move(place);
    return definition;
}

}  // namespace

PrototypesSuperWeaponDefinition::PrototypesSuperWeaponDefinition() {
    using config::BitmapkontextNames;
    using playerProfile::GoldLogic;
    m_definitions.emplace(SUPERWEAPON_TRANSFORM,
                          makeDefinition(SUPERWEAPON_TRANSFORM, BitmapkontextNames::boostTransformIcon,
                                         GoldLogic::SUPERWEAPON_TRANSFORM, {{1}}));
    // Three rows of three ones mark the whole block, where the entry above marks a single cell.
    m_definitions.emplace(SUPERWEAPON_IMPLOSION,
                          makeDefinition(SUPERWEAPON_IMPLOSION, BitmapkontextNames::boostImplosionIcon,
                                         GoldLogic::SUPERWEAPON_IMPLOSION, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
}

const SuperWeaponDefinition* PrototypesSuperWeaponDefinition::_getSuperWeapon(std::int32_t id) const {
    auto it = m_definitions.find(id);
    // Map nodes stay where they are, so the address outlives this call.
    return it == m_definitions.end() ? nullptr : &it->second;
}

}  // namespace morvi::ingame
