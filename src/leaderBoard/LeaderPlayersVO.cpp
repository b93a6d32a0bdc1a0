/*
 * Converts a leaderboard row to and from the keyed map in which it is stored, so both methods must
 * use the same keys; a round trip drops _msg.
 */
#include "leaderBoard/LeaderPlayersVO.h"

#include "platform/data/IntCast.h"

namespace morvi::leaderBoard {

LeaderPlayersVO LeaderPlayersVO::_getNickFromObject(const platform::Value& stored) {
    LeaderPlayersVO row;
    row._id = stored["_id"].asText();
    row._nick = stored["_nick"].asText();
    row._score = platform::IntCast::toInt32(stored["_score"].asNumber(0));
    return row;
}

platform::Value LeaderPlayersVO::toValue() const {
    platform::Value v = platform::Value::map();
    v["_id"] = _id;
    v["_nick"] = _nick;
    v["_score"] = _score;
    v["_msg"] = _msg;
    return v;
}

}  // namespace morvi::leaderBoard
