/*
 * Pure virtual calls with a virtual destructor, so an implementation can be swapped or deleted
 * through this type; the table goes in and out as a plain platform::Value pointer.
 */
#pragma once
// What the leaderboard screen asks of its model.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace morvi::leaderBoard {

class ILeaderBoardModel {
public:
    virtual ~ILeaderBoardModel() = default;
    virtual void _createTable(const std::string& playerId, const std::string& nick, std::int32_t score,
                              std::int32_t bots) = 0;
    virtual void _load(platform::Value* table) = 0;
    virtual platform::Value* _getTable() = 0;
    virtual void _setPlayerScore(std::int32_t score) = 0;
    virtual void _refreshData(std::int32_t gain) = 0;
};

}  // namespace morvi::leaderBoard
