// The world time lock on an injected wall clock: eight hours from the moment
// a world is reached, its lock types, its survival across a restart and the
// guard against a clock set back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/WorldTimeLock.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::economy {
namespace {

constexpr double HOUR = 3600000;
constexpr double START = 1.8e12;
const std::string W1 = "classic/world_1";
const std::string W2 = "classic/world_2";

// One world already reached (W1) and one still locked (W2), on a clock the test moves by hand.
// Each log entry holds the world, the lock type and the milliseconds left; the types seen are 0
// for no lock, 1 offline, 2 counting down and 3 waiting for the service's time.
struct Lock {
    double now = START;
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    std::unique_ptr<WorldTimeLock> lock;
    std::vector<std::string> heard;
    explicit Lock(bool service = false) {
        profile = std::make_unique<playerProfile::PlayerProfile>([this] { return now; }, [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        profile->_setWorldStatus(W1, "READY_TO_BUY");
        profile->_setWorldStatus(W2, "LOCKED");
        remake(service);
    }
    // Acts as a restart: the profile keeps what was stored, while the signals belong to the lock
    // and need their handlers attached again.
    void remake(bool service = false) {
        lock = std::make_unique<WorldTimeLock>(*profile, std::vector<std::string>{W1, W2}, [this] { return now; },
                                               service);
        lock->SIGNAL_LOCK_TIME.add([this](const std::string& w, std::int32_t type, double left) {
            heard.push_back(w + " " + std::to_string(type) + " " + std::to_string(static_cast<long long>(left)));
        });
        lock->SIGNAL_WORLD_UNLOCKED.add([this](const std::string& w) { heard.push_back(w + " open"); });
    }
};

TEST(WorldTimeLock, AReachedWorldCountsDownEightHoursAndOpensByItself) {
    Lock l;
    // The first update starts the eight hours; merely reaching the world has not stored an end
    // time yet.
    l.lock->_update();
    l.now += HOUR;
    l.lock->_update();
    EXPECT_EQ(l.heard, (std::vector<std::string>{W1 + " 2 28800000"})) << "reported once per lock type";
    EXPECT_DOUBLE_EQ(l.lock->_getTimeLeft(W1), 7 * HOUR);
    // One millisecond short of the end, the world must still be closed.
    l.now += 7 * HOUR - 1;
    l.lock->_update();
    EXPECT_EQ(l.profile->_getWorldStatus(W1), "READY_TO_BUY");
    l.now += 1;
    l.lock->_update();
    EXPECT_EQ(l.profile->_getWorldStatus(W1), "READY_TO_PLAY");
    EXPECT_EQ(l.heard, (std::vector<std::string>{W1 + " 2 28800000", W1 + " 0 0", W1 + " open"}));
    EXPECT_EQ(l.profile->_getWorldStatus(W2), "LOCKED") << "a world not reached has no lock";
}

TEST(WorldTimeLock, SettingTheClockBackNeverOpensItSoonerAndARestartKeepsTheLock) {
    Lock l;
    l.lock->_update();
    l.now += 3 * HOUR;
    l.lock->_update();
    l.now -= 48 * HOUR;  // the player sets the clock two days back
    l.lock->_update();
    // The latest time seen is START + 3 h, and the lock counts from that while the clock is behind
    // it: 8 - 3 = 5 hours.
    EXPECT_DOUBLE_EQ(l.lock->_getTimeLeft(W1), 5 * HOUR) << "the lock stands still, it does not grow or shrink";
    l.remake();
    l.lock->_update();
    EXPECT_DOUBLE_EQ(l.lock->_getTimeLeft(W1), 5 * HOUR) << "the latest time seen survives a restart";
    // This gives START + 3 h less one second, still behind the latest time seen, so nothing moves.
    l.now += 48 * HOUR - 1000;  // back to the real time, less a second
    l.lock->_update();
    EXPECT_EQ(l.profile->_getWorldStatus(W1), "READY_TO_BUY");
    l.now = START + 8 * HOUR;
    l.lock->_update();
    EXPECT_EQ(l.profile->_getWorldStatus(W1), "READY_TO_PLAY");
}

TEST(WorldTimeLock, ABoughtWorldEndsItsLockAndAStoredLockIsKeptWithinEightHours) {
    Lock l;
    l.lock->_update();
    l.profile->_setWorldStatus(W1, "READY_TO_PLAY");  // bought with coins
    // The lock learns of the purchase only at its next update, which reports type 0.
    l.lock->_update();
    EXPECT_EQ(l.heard.back(), W1 + " 0 0");
    EXPECT_DOUBLE_EQ(l.lock->_getTimeLeft(W1), 0);

    Lock forged;
    forged.lock->_update();
    platform::Value stored = *forged.profile->_getWorldTimemObject();
    // The stored value is the absolute end time. An end 1000 hours away is cut to eight hours,
    // already before any update.
    stored["worldUnlock"][W1] = platform::Value(START + 1000 * HOUR);
    forged.profile->_setWorldTimemObject(stored);
    forged.remake();
    EXPECT_DOUBLE_EQ(forged.lock->_getTimeLeft(W1), 8 * HOUR);
}

TEST(WorldTimeLock, WithATimeServiceItWaitsOfflineOrForTheReplyThenCountsOnTheServicesTime) {
    Lock l(true);
    l.lock->_update();
    l.lock->_setConectionStatus(true);
    l.lock->_update();
    // The countdown begins with this reply, at the full eight hours. The hour between service and
    // device is kept, so moving the device clock by eight hours ends the lock.
    l.lock->_setServiceTime(START + HOUR);  // the device is an hour behind
    l.lock->_update();
    EXPECT_EQ(l.heard, (std::vector<std::string>{W1 + " 1 0", W1 + " 3 0", W1 + " 2 28800000"}));
    l.now += 8 * HOUR;
    l.lock->_update();
    EXPECT_EQ(l.profile->_getWorldStatus(W1), "READY_TO_PLAY");
}

}  // namespace
}  // namespace morvi::economy
