#pragma once
// How many refreshes of the generated players the time since the last one
// earns: one per whole 12 hours, at most four at one call.

#include <cstdint>
#include <functional>

#include "leaderBoard/ILeaderBoardModel.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::leaderBoard {

class LeaderBoardRefreshModel {
public:
    static constexpr std::int32_t BOTS_MAX_ITERATIONS_TABLE_TIME = 4;
    static constexpr double PERIOD_MS = 43200000;  // twelve hours

    // wallClock gives milliseconds since 1970; the model and the profile must outlive this object.
    LeaderBoardRefreshModel(ILeaderBoardModel& model, playerProfile::PlayerProfile& profile,
                            std::function<double()> wallClock);

    void _refresh();

private:
    ILeaderBoardModel& m_model;
    playerProfile::PlayerProfile& m_profile;
    std::function<double()> m_wallClock;
};

}  // namespace morvi::leaderBoard
