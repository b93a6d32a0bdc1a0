/*
 * Gives GAchMemoryList's day buckets the logic sprint category and its own rule; the rest is
 * inherited.
 */
#include "achievements/GAchLogicList.h"

namespace morvi::achievements {

const std::string& GAchLogicList::_getCategory() const {
    return playerProfile::GlobalAchievements::CATEGORY_LOGIC_LIST;
}

bool GAchLogicList::o_counts(const GAchLevelResult& r) const {
    return o_firstWinWithoutRestart(r.victoryFirstTimes, r.tryToComleted);
}

}  // namespace morvi::achievements
