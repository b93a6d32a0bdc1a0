/*
 * Checks words by exact, case-sensitive comparison with fixed sets; any other word gives false.
 */
#include "foundation/ProgressStatus.h"

namespace morvi::foundation {

bool ProgressStatus::_isLevelStatus(std::string_view word) {
    return word == LOCKED || word == READY_TO_BUY || word == READY_TO_PLAY || word == COMPLETED;
}

// Builds on the level set, so a status added there is accepted for worlds too.
bool ProgressStatus::_isWorldStatus(std::string_view word) { return _isLevelStatus(word) || word == COMING_SOON; }

bool ProgressStatus::_isRank(std::string_view word) {
    return word == "none" || word == "ach1" || word == "ach2" || word == "ach3" || word == "ach4";
}

}  // namespace morvi::foundation
