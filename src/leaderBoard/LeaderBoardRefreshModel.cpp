/*
 * Turns the time since the last refresh into rounds of _refreshData, with the date and the
 * gold-fish total of that refresh kept in the profile. A later call that comes before a whole
 * period has passed changes neither, so the gain goes on adding up until a round is due.
 */
#include "leaderBoard/LeaderBoardRefreshModel.h"

#include <cmath>

#include "platform/data/IllegalOperationError.h"

namespace morvi::leaderBoard {

LeaderBoardRefreshModel::LeaderBoardRefreshModel(ILeaderBoardModel& model, playerProfile::PlayerProfile& profile,
                                                 std::function<double()> wallClock)
    : m_model(model), m_profile(profile), m_wallClock(std::move(wallClock)) {
    if (!m_wallClock) throw platform::IllegalOperationError("LeaderBoardRefreshModel needs a clock");
}

void LeaderBoardRefreshModel::_refresh() {
    const double now = m_wallClock();
    const double last = m_profile._getPlayerLastSessionRefreshTableDate();
    if (last == 0) {
        // The first call only starts the clock.
        m_profile._setPlayerLastSessionRefreshTableDate(now);
        return;
    }
    // A clock set back gives no whole period: nothing happens.
    double periods = std::trunc((now - last) / PERIOD_MS);
    // Thirty hours are 2.5 periods and give two rounds. Written as a negation, the test also stops
    // a NaN.
    if (!(periods >= 1)) return;
    if (periods > BOTS_MAX_ITERATIONS_TABLE_TIME) periods = BOTS_MAX_ITERATIONS_TABLE_TIME;
    const std::int32_t total = m_profile._getWorldGlobalGoldFishies();
    const std::int32_t gain = total - m_profile._getPlayerLastSessionGoldFish();
    m_profile._setPlayerLastSessionGoldFish(total);
    // The gain counts in the first round alone, or several rounds would each count the same fish.
    for (int i = 0; i < static_cast<int>(periods); ++i) m_model._refreshData(i == 0 ? gain : 0);
    m_profile._setPlayerLastSessionRefreshTableDate(now);
}

}  // namespace morvi::leaderBoard
