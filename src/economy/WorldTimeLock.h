#pragma once
// The timed lock of a newly reached world: a world that becomes ready to
// buy opens for free eight hours later, unless the player buys it first. The
// lock runs on the time service when one is set up and otherwise on the
// device's wall clock, guarded: the latest time seen is kept in the profile,
// so setting the clock back never brings the opening nearer. Each world's
// card hears its lock type: 2 with the milliseconds left, 3 while waiting for
// the time service, 1 while offline with a service set up, 0 once it ended.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/IConectionStatus.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::economy {

class WorldTimeLock : public interfaces::IConectionStatus {
public:
    using Clock = std::function<double()>;
    static constexpr double LOCK_TIME = 8.0 * 60 * 60 * 1000;
    static constexpr std::int32_t LOCK_ENDED = 0;
    static constexpr std::int32_t LOCK_OFFLINE = 1;
    static constexpr std::int32_t LOCK_COUNTDOWN = 2;
    static constexpr std::int32_t LOCK_WAITING = 3;

    // The worlds it watches, the wall clock (ms since 1970); withTimeService:
    // the lock waits for _setServiceTime rather than trusting the device.
    WorldTimeLock(playerProfile::PlayerProfile& profile, std::vector<std::string> worldIds, Clock wallClock,
                  bool withTimeService = false);

    // Once per frame: new locks, opened worlds, changed lock types.
    void _update();
    void _setConectionStatus(bool online) override;
    // A time the time service vouches for (ms since 1970).
    void _setServiceTime(double time);
    // The time the lock counts with; none while it waits for the service.
    double _getTrustedTime() const;
    // Ms left of a world's lock, 0 for a world without one.
    double _getTimeLeft(const std::string& worldId) const;

    // (world id, lock type, ms left): whenever a world's lock type changes.
    platform::Signal<const std::string&, std::int32_t, double> SIGNAL_LOCK_TIME;
    // A world's lock ran out and the world is open (its status already says so).
    platform::Signal<const std::string&> SIGNAL_WORLD_UNLOCKED;

private:
    double o_now();
    void o_load();
    void o_save();
    void o_report(const std::string& worldId, std::int32_t type, double left);

    playerProfile::PlayerProfile& m_profile;
    std::vector<std::string> m_worldIds;
    Clock m_wallClock;
    bool m_withTimeService;
    bool m_online = false;
    bool m_serviceTimeKnown = false;
    // The service's time and the wall clock when it came.
    double m_serviceTime = 0;
    double m_serviceAt = 0;
    double m_latestSeen = 0;
    std::map<std::string, double> m_unlockAt;
    std::map<std::string, std::int32_t> m_reported;
};

}  // namespace morvi::economy
