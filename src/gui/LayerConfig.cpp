/*
 * Supplies the stacking order as a freshly built list, in which an entry's position, not its
 * number, decides its height.
 */
#include "gui/LayerConfig.h"

namespace morvi::gui {

std::vector<std::int32_t> LayerConfig::_getLayerId() {
    return {SCREEN_MAIN_MENU_BACKGROUND, FOREGROUND,  SCREEN_BUTTON, LEVEL_COMPLETED, POP_UP_SHOP, GOLD_BUTTON,
            ENTER_NICK_NAME,             DAILY_BONUS, SELECT_SKIN,   VERSION_POPUP,   NEWS,        CURSOR};
}

}  // namespace morvi::gui
