/*
 * Fills the inherited table at construction with one placement per position id. An entry pairs a
 * value with its type for the horizontal axis, then for the vertical one, and may end with two
 * further numbers, one per axis.
 */
#include "gui/MobilePositionDefinitions.h"

namespace morvi::gui {

MobilePositionDefinitions::MobilePositionDefinitions() {
    using P = PositionType;
    // Trailing arguments left out take PositionType's defaults, as in _SHOP; _CENTER_VERTICAL has
    // to fill the horizontal pair with _NONE to reach the vertical one. Ids with equal values,
    // such as _CENTER and _COMBO_MESSAGE, are separate entries, so changing one leaves the other
    // alone.
    m_definitions = {
        {_LIFES, P(0, P::_M_R, 100, P::_ABSOLUTE)},
        {_SUPER_WEAPON_PANEL, P(30, P::_ABSOLUTE, 0.5, P::_R_V, 0, -190)},
        {_COMBO_METER, P(0, P::_M_R, 0.5, P::_R_V, 0, -135)},
        {_MENU_IN_GAME, P(-2, P::_ABSOLUTE, 90, P::_M_B)},
        {_BUTTON_GOLD, P(-2, P::_ABSOLUTE, -4, P::_ABSOLUTE)},
        {_SHOP, P(0.5, P::_R_H)},
        {_POPUP_LEVEL_COMPLETED, P(0.5, P::_R_H, 0.5, P::_R_V, -248, -245)},
        {_CENTER_HORIZONTAL, P(0.5, P::_R_H)},
        {_MAIN_MENU_BACK_BUTTON, P(-2, P::_ABSOLUTE, 90, P::_M_B)},
        {_MAIN_MENU_BUTTONS, P(0.5, P::_R_H)},
        {_MAIN_MENU_CREDITS_BUTTON, P(0, P::_ABSOLUTE, 1, P::_R_V)},
        {_MAIN_MENU_SHOP_BUTTONS, P(0.5, P::_R_H, 110, P::_M_B)},
        {_CENTER_VERTICAL, P(0, P::_NONE, 0.5, P::_R_V)},
        {_POPUP_ADVERTISEMENT, P(0.5, P::_R_H, 0, P::_ABSOLUTE, -330, 81)},
        {_BUTTONS_CHANGE_NICK, P(170, P::_M_R, 80, P::_M_B)},
        {_COMBO_MESSAGE, P(0.5, P::_R_H, 0.5, P::_R_V)},
        {_ALIGN_RIGHT, P(1, P::_R_H)},
        {_ALIGN_RIGHT_BOTTOM, P(1, P::_R_H, 1, P::_R_V)},
        {_CENTER, P(0.5, P::_R_H, 0.5, P::_R_V)},
        {_ALIGN_CENTER_BOTTOM, P(0.5, P::_R_H, 1, P::_R_V)},
        {_ALIGN_CENTER_TOP, P(0.5, P::_R_H, 0, P::_M_T)},
        {_SHOW_SOLUTION_BUTTON, P(30, P::_ABSOLUTE, 50, P::_ABSOLUTE)},
    };
}

}  // namespace morvi::gui
