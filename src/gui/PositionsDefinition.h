/*
 * Ties integer ids to layout records in one ordered map. The map starts empty and is filled by
 * derived code, and _getDefinitions hands it out in the form that PositionManager::_setDefinitions
 * takes. Lookups there use the same ids.
 */
#pragma once
// The position ids of the game and the table from id to place that a
// subclass fills.

#include <cstdint>
#include <map>

#include "gui/PositionType.h"

namespace morvi::gui {

class PositionsDefinition {
public:
    using Definitions = std::map<std::int32_t, PositionType>;

    // The ids are map keys, so each needs a number of its own; 7 is not used in this list. A
    // constant has no record until one is added to the map, and until then a lookup treats it as
    // an unknown id.
    static constexpr std::int32_t _LIFES = 1;
    static constexpr std::int32_t _SUPER_WEAPON_PANEL = 2;
    static constexpr std::int32_t _COMBO_METER = 3;
    static constexpr std::int32_t _MENU_IN_GAME = 4;
    static constexpr std::int32_t _BUTTON_GOLD = 5;
    static constexpr std::int32_t _SHOP = 6;
    static constexpr std::int32_t _POPUP_LEVEL_COMPLETED = 8;
    static constexpr std::int32_t _CENTER_HORIZONTAL = 9;
    static constexpr std::int32_t _MAIN_MENU_BACK_BUTTON = 10;
    static constexpr std::int32_t _MAIN_MENU_BUTTONS = 11;
    static constexpr std::int32_t _MAIN_MENU_CREDITS_BUTTON = 12;
    static constexpr std::int32_t _MAIN_MENU_SHOP_BUTTONS = 13;
    static constexpr std::int32_t _CENTER_VERTICAL = 14;
    static constexpr std::int32_t _POPUP_ADVERTISEMENT = 15;
    static constexpr std::int32_t _BUTTONS_CHANGE_NICK = 16;
    static constexpr std::int32_t _COMBO_MESSAGE = 17;
    static constexpr std::int32_t _ALIGN_RIGHT = 18;
    static constexpr std::int32_t _ALIGN_RIGHT_BOTTOM = 19;
    static constexpr std::int32_t _CENTER = 20;
    static constexpr std::int32_t _ALIGN_CENTER_BOTTOM = 21;
    static constexpr std::int32_t _ALIGN_CENTER_TOP = 22;
    static constexpr std::int32_t _SHOW_SOLUTION_BUTTON = 23;

    // Lets a subclass be destroyed through a pointer to this class.
    virtual ~PositionsDefinition() = default;

    // The reference is valid only while this object lives.
    const Definitions& _getDefinitions() const { return m_definitions; }

protected:
    Definitions m_definitions;
};

}  // namespace morvi::gui
