#pragma once
// What every category model shares: the training table, the wall clock and
// the completion signal.

#include <functional>
#include <string>

#include "platform/signals/Signal.h"
#include "playerProfile/GlobalAchievements.h"

namespace morvi::achievements {

class GAchAbstract {
public:
    // Wall-clock milliseconds since 1970.
    using Clock = std::function<double()>;

    GAchAbstract(const playerProfile::GlobalAchievements& table, Clock wallClock)
        : m_globalAchievements(table), m_wallClock(std::move(wallClock)) {}
    virtual ~GAchAbstract() = default;

    virtual void _refresh() {}

    platform::Signal<const std::string&> SIGNAL_ACHIEVEMENT_COMPLETED;

protected:
    static bool o_firstWinWithGoldFish(bool victoryFirstTimes, const std::string& rank) {
        return victoryFirstTimes && rank == "ach4";
    }
    static bool o_firstWinWithoutRestart(bool victoryFirstTimes, std::int32_t restarts) {
        return victoryFirstTimes && restarts == 0;
    }

    const playerProfile::GlobalAchievements& m_globalAchievements;
    Clock m_wallClock;
};

}  // namespace morvi::achievements
