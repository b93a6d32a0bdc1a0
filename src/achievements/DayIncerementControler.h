#pragma once
// Keeps a sprint's day buckets: appends the intervals that have begun since
// the last bucket, drops those beyond the sprint's length and the empty
// leading ones, and counts into the newest. It changes the list it was given
// in place, so the category model sees the same buckets.

#include <cstdint>
#include <memory>

#include "achievements/GAchSpritCounterModel.h"

namespace morvi::achievements {

class DayIncerementControler {
public:
    // With a list it rolls it to now at once, adding nothing.
    DayIncerementControler(std::int64_t interval, std::int32_t intervals,
                           std::shared_ptr<GAchSpritCounterModel::List> list, double currentTime);

    // add is 0 (roll only) or 1 (roll and count one).
    void _incerementDayCounter(double currentTime, std::int32_t add);

    const std::shared_ptr<GAchSpritCounterModel::List>& _list() const { return m_list; }

private:
    std::int64_t m_interval;
    std::int32_t m_intervals;
    std::shared_ptr<GAchSpritCounterModel::List> m_list;
};

}  // namespace morvi::achievements
