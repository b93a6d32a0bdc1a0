#pragma once
// The engine reads the shot speed from one global setting. Solvers on several
// threads share it: a lease holds it at one value, and a lease for another
// value waits until every holder of the current one has let go.

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace morvi::levelgen {

class ShotSpeedLease {
public:
    explicit ShotSpeedLease(std::int32_t shotSpeed);
    ~ShotSpeedLease();
    ShotSpeedLease(const ShotSpeedLease&) = delete;
    ShotSpeedLease& operator=(const ShotSpeedLease&) = delete;

private:
    static std::mutex s_mutex;
    static std::condition_variable s_released;
    static std::int32_t s_holders;
    static std::int32_t s_saved;
};

}  // namespace morvi::levelgen
