#pragma once
// One row of the leaderboard: the player or a generated player.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace morvi::leaderBoard {

class LeaderPlayersVO {
public:
    std::string _id;
    std::string _nick;
    std::int32_t _score = 0;
    // A refresh's note; never read by the game.
    std::string _msg;

    // A row from its stored object: id and nick as texts (anything else reads
    // as the empty text), the score cut toward zero; the note is not read.
    static LeaderPlayersVO _getNickFromObject(const platform::Value& stored);
    // The stored form of the row.
    platform::Value toValue() const;
};

}  // namespace morvi::leaderBoard
