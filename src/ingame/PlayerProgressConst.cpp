/*
 * Answers two questions about a level from fixed values: whether its id is one of the listed ones,
 * and how many frames a shot takes per cell.
 */
#include "ingame/PlayerProgressConst.h"

namespace morvi::ingame {

bool PlayerProgressConst::_isTutorial(const std::string& levelId) {
    for (const std::string* id : {&SUPERWEAPON_2_FIRST_TIME_LEVEL_ID, &SUPERWEAPON_3_FIRST_TIME_LEVEL_ID,
                                  &ENABLED_SHOW_SOLUTION_TUTORIAL_1, &ENABLED_SHOW_SOLUTION_TUTORIAL_2,
                                  &ENABLED_SHOW_SOLUTION_TUTORIAL_3, &SHOW_POP_UP_COMBO_METER, &SHOW_POP_UP_HEALTH})
        if (levelId == *id) return true;
    return false;
}

std::int32_t PlayerProgressConst::_shotSpeed(std::int32_t n, bool isFirstWorld) {
    // This test leaves only 0 to 23 for the steps below, so each needs just an upper bound: 3
    // gives 15, 4 gives 14.
    if (!isFirstWorld || n < 0 || n >= 24) return 11;
    if (n == 0) return 10;
    if (n == 1) return 16;
    if (n <= 3) return 15;
    if (n <= 11) return 14;
    if (n <= 15) return 13;
    return 12;
}

}  // namespace morvi::ingame
