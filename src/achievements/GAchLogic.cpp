/*
 * Gives GAchMemory's counting the logic category and its own rule; storing, counting and
 * completing stay in the base.
 */
#include "achievements/GAchLogic.h"

namespace morvi::achievements {

const std::string& GAchLogic::_getCategory() const { return playerProfile::GlobalAchievements::CATEGORY_LOGIC; }

bool GAchLogic::o_counts(const GAchLevelResult& r) const {
    return o_firstWinWithoutRestart(r.victoryFirstTimes, r.tryToComleted);
}

}  // namespace morvi::achievements
