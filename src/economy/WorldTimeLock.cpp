/*
 * Keeps one unlock time per locked world and settles them all in the per-frame _update. Each pass
 * takes a single time from o_now, walks the watched worlds and, by the profile's status, starts,
 * counts down or ends a lock; o_report passes on a lock type only when it changes. The latest time
 * seen is a floor under every reading, and it is stored in the profile with the unlock times, so
 * the constructor can pick the locks up again.
 */
#include "economy/WorldTimeLock.h"

#include <algorithm>
#include <cmath>

#include "foundation/ProgressStatus.h"

namespace morvi::economy {

namespace {
const std::string LATEST = "latestTime";
const std::string WORLDS = "worldUnlock";
}  // namespace

WorldTimeLock::WorldTimeLock(playerProfile::PlayerProfile& profile, std::vector<std::string> worldIds,
                             Clock wallClock, bool withTimeService)
    : m_profile(profile), m_worldIds(std::move(worldIds)), m_wallClock(std::move(wallClock)),
      m_withTimeService(withTimeService) {
    o_load();
}

void WorldTimeLock::_setConectionStatus(bool online) { m_online = online; }

void WorldTimeLock::_setServiceTime(double time) {
    if (!std::isfinite(time)) return;
    m_serviceTime = time;
    m_serviceAt = m_wallClock();
    m_serviceTimeKnown = true;
}

double WorldTimeLock::_getTrustedTime() const {
    double now = m_wallClock();
    // The wall clock only measures the time passed since the service spoke. With a service time of
    // 5000 taken at wall time 1000, wall time 1600 gives 5600, and a clock set back to 400 still
    // gives 5000.
    if (m_withTimeService && m_serviceTimeKnown) now = m_serviceTime + std::max(0.0, now - m_serviceAt);
    return std::max(now, m_latestSeen);
}

double WorldTimeLock::_getTimeLeft(const std::string& worldId) const {
    const auto found = m_unlockAt.find(worldId);
    return found == m_unlockAt.end() ? 0 : std::max(0.0, found->second - _getTrustedTime());
}

double WorldTimeLock::o_now() {
    const double now = _getTrustedTime();
    // Stored only as it grows; a clock set back finds the later time here.
    if (now > m_latestSeen) {
        // Writes at most once per whole second: going from 1999 to 2000 saves, from 2000 to 2999
        // does not.
        const bool save = std::floor(now / 1000) != std::floor(m_latestSeen / 1000);
        m_latestSeen = now;
        if (save) o_save();
    }
    return m_latestSeen;
}

void WorldTimeLock::_update() {
    const bool waiting = m_withTimeService && !m_serviceTimeKnown;
    // While the service time is unknown o_now is not called, so the device's clock cannot push
    // m_latestSeen ahead.
    const double now = waiting ? 0 : o_now();
    bool changed = false;
    for (const std::string& world : m_worldIds) {
        const bool locked = m_profile._getWorldStatus(world) == foundation::ProgressStatus::READY_TO_BUY;
        auto found = m_unlockAt.find(world);
        if (!locked) {
            // Bought, or opened: its lock is over.
            if (found != m_unlockAt.end()) {
                m_unlockAt.erase(found);
                changed = true;
                o_report(world, LOCK_ENDED, 0);
            }
            continue;
        }
        // Tested before the plain waiting case, which is also true here. Once a service time is
        // known, going offline no longer stops the countdown.
        if (m_withTimeService && !m_online && !m_serviceTimeKnown) {
            o_report(world, LOCK_OFFLINE, 0);
            continue;
        }
        if (waiting) {
            o_report(world, LOCK_WAITING, 0);
            continue;
        }
        if (found == m_unlockAt.end()) {
            found = m_unlockAt.emplace(world, now + LOCK_TIME).first;
            changed = true;
        }
        const double left = found->second - now;
        if (left <= 0) {
            // Erased before the signals go out, so a listener already gets 0 from _getTimeLeft.
            m_unlockAt.erase(found);
            changed = true;
            m_profile._setWorldStatus(world, foundation::ProgressStatus::READY_TO_PLAY);
            o_report(world, LOCK_ENDED, 0);
            SIGNAL_WORLD_UNLOCKED.dispatch(world);
            continue;
        }
        o_report(world, LOCK_COUNTDOWN, left);
    }
    if (changed) o_save();
}

void WorldTimeLock::o_report(const std::string& worldId, std::int32_t type, double left) {
    const auto found = m_reported.find(worldId);
    // A running countdown is therefore reported once, at its start; later values come from
    // _getTimeLeft.
    if (found != m_reported.end() && found->second == type) return;
    m_reported[worldId] = type;
    SIGNAL_LOCK_TIME.dispatch(worldId, type, left);
}

void WorldTimeLock::o_load() {
    const platform::Value* stored = m_profile._getWorldTimemObject();
    if (!stored || !stored->isMap()) return;
    // Read before the unlock times, because their cap is counted from it.
    const double latest = (*stored)[LATEST].asNumber(0);
    if (std::isfinite(latest) && latest > 0) m_latestSeen = latest;
    for (const auto& [world, at] : (*stored)[WORLDS].entries())
        if (at.isNumber() && std::isfinite(at.asNumber()))
            // A stored lock never lasts more than its eight hours from the latest time seen.
            m_unlockAt[world] = m_latestSeen > 0 ? std::min(at.asNumber(), m_latestSeen + LOCK_TIME) : at.asNumber();
}

void WorldTimeLock::o_save() {
    platform::Value::Map worlds;
    for (const auto& [world, at] : m_unlockAt) worlds[world] = platform::Value(at);
    m_profile._setWorldTimemObject(
        platform::Value(platform::Value::Map{{LATEST, platform::Value(m_latestSeen)}, {WORLDS, platform::Value(worlds)}}));
}

}  // namespace morvi::economy
