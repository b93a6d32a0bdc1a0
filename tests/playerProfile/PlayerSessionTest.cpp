/*
 * A session records ids as present: setting a value, even a null one, makes _getExist true until
 * the id is removed.
 */
#include <gtest/gtest.h>

#include "playerProfile/PlayerSession.h"

using morvi::platform::Value;
using morvi::playerProfile::PlayerSession;

TEST(PlayerSession, PresenceIsWhatCounts) {
    PlayerSession session;
    EXPECT_FALSE(session._getExist("classic/world_0/level_3"));
    session._setExist("classic/world_0/level_3");
    EXPECT_TRUE(session._getExist("classic/world_0/level_3"));
    session._removetExist("classic/world_0/level_3");
    EXPECT_FALSE(session._getExist("classic/world_0/level_3"));
    session._removetExist("never");  // absent: nothing happens
    EXPECT_FALSE(session._getExist("never"));

    // A null Value still counts, because the check asks for the id and not for what it holds.
    session._setValue("noValue", Value());
    EXPECT_TRUE(session._getExist("noValue"));
    session._setValue("withValue", Value(3));
    EXPECT_TRUE(session._getExist("withValue"));
}
