#pragma once
// The offline leaderboard: the player among 60 generated players whose
// scores grow on a schedule. The table object is the one the profile keeps
// under "leaderBoardData", so every change here is in the profile's data.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leaderBoard/ILeaderBoardModel.h"
#include "leaderBoard/LeaderPlayersVO.h"
#include "platform/data/Value.h"

namespace morvi::leaderBoard {

class LeaderBoardModel : public ILeaderBoardModel {
public:
    static constexpr std::int32_t START = 60;
    static constexpr double DOWN = 0.035;
    static constexpr double DOWNDOWN = 0.0008;
    static constexpr std::int32_t PLAYER_MINIMUM_POSITION = 40;
    static constexpr double KOEFICIENT_EFEKTIVYTY_HRACA = 25;
    static constexpr double KOEF_NASOBEIA = 1.03;
    static constexpr double NUTNE_MINIMUM = 2.5;
    static constexpr double JUMBER = 6;
    static constexpr std::int32_t MAXIMUM_TABLE_BOT_SCORE = 30;
    static constexpr std::int32_t SLOW_ZONE_BOT = 50;
    static constexpr std::int32_t AGRESSIVE_PLAY_PLAYER_POSITION_WHEN_BOT_IS_AGRESSIVE = 4;
    static constexpr std::int32_t BOTS = 60;

    // random is uniform in [0, 1); it draws the names and the refreshes' chances.
    LeaderBoardModel(std::int32_t maxScore, std::function<double()> random);

    void _createTable(const std::string& playerId, const std::string& nick, std::int32_t score,
                      std::int32_t bots) override;
    // The stored table itself is kept (not copied); it must outlive its use here.
    void _load(platform::Value* table) override;
    platform::Value* _getTable() override { return m_table; }
    void _setPlayerScore(std::int32_t score) override;
    void _refreshData(std::int32_t gain) override;

    // From 0 (the leader); -1 without the player's row.
    std::int32_t _getPlayerPosition() const;
    // Highest score first: the live list.
    const std::vector<LeaderPlayersVO>& _getLeaderBoardData() const { return m_rows; }
    void _changeNickName(const std::string& rowId, const std::string& nick);

    // A stored table this model can work on: the player's row and the 60
    // generated rows, each of the right types, every score from 0 to the
    // maximum. A table that fails is to be made anew.
    static bool _isSound(const platform::Value& stored, std::int32_t maxScore);

    std::size_t poolSize() const { return m_pool.size(); }

private:
    std::string o_drawNick();
    void o_sort();
    LeaderPlayersVO* o_playerRow();
    void o_storeScore(const LeaderPlayersVO& row);

    std::int32_t m_maxScore;
    std::function<double()> m_random;
    std::vector<std::string> m_pool;
    std::vector<LeaderPlayersVO> m_rows;
    std::string m_playerId;
    // The table in use: the one made here, or the profile's.
    platform::Value m_ownTable;
    platform::Value* m_table = nullptr;
};

}  // namespace morvi::leaderBoard
