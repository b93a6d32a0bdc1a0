/*
 * Counts the holders of the global shot speed under one mutex: the first in saves the old value
 * and sets its own, and the last out puts the saved one back.
 */
#include "levelgen/ShotSpeedLease.h"

#include "foundation/Constants.h"

namespace morvi::levelgen {

std::mutex ShotSpeedLease::s_mutex;
std::condition_variable ShotSpeedLease::s_released;
std::int32_t ShotSpeedLease::s_holders = 0;
std::int32_t ShotSpeedLease::s_saved = 0;

ShotSpeedLease::ShotSpeedLease(std::int32_t shotSpeed) {
    std::unique_lock lock(s_mutex);
    s_released.wait(lock, [shotSpeed] {
        return s_holders == 0 || foundation::Constants::_FISH_SHOT_SPEED == shotSpeed;
    });
    if (s_holders == 0) {
        s_saved = foundation::Constants::_FISH_SHOT_SPEED;
        foundation::Constants::_FISH_SHOT_SPEED = shotSpeed;
    }
    ++s_holders;
}

ShotSpeedLease::~ShotSpeedLease() {
    {
        const std::lock_guard lock(s_mutex);
        if (--s_holders == 0) foundation::Constants::_FISH_SHOT_SPEED = s_saved;
    }
    // Every waiter wakes, since several wanting the same speed can go in together.
    s_released.notify_all();
}

}  // namespace morvi::levelgen
