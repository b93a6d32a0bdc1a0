/*
 * Rolls a list of timed counters forward to a given moment and counts into the last one. The
 * constructor makes sure that a list exists and rolls a given one straight away. Later calls
 * append, trim and count in that order.
 */
#include "achievements/DayIncerementControler.h"

#include <algorithm>
#include <cmath>

namespace morvi::achievements {

DayIncerementControler::DayIncerementControler(std::int64_t interval, std::int32_t intervals,
                                               std::shared_ptr<GAchSpritCounterModel::List> list,
                                               double currentTime)
    : m_interval(std::max<std::int64_t>(1, interval)), m_intervals(std::max(1, intervals)), m_list(std::move(list)) {
    if (!m_list) m_list = std::make_shared<GAchSpritCounterModel::List>();
    else _incerementDayCounter(currentTime, 0);
}

void DayIncerementControler::_incerementDayCounter(double currentTime, std::int32_t add) {
    GAchSpritCounterModel::List& list = *m_list;
    if (list.empty()) list.emplace_back(0, currentTime);
    const double lastStart = list.back()._startTime;
    // Not-a-number or a clock gone backwards appends nothing.
    const double gap = (currentTime - lastStart) / static_cast<double>(m_interval);
    if (std::isfinite(gap) && gap >= 1) {
        // More new intervals than the sprint keeps would all be cut again below.
        const auto k = static_cast<std::int64_t>(std::min(std::trunc(gap), static_cast<double>(m_intervals) + 1));
        // With 7 intervals kept and a gap of 20.4, k is min(20, 8) = 8 and the first new bucket
        // starts 13 intervals after the last one, so the newest starts at 20 and holds the current
        // time.
        const double firstNew = lastStart + (std::trunc(gap) - static_cast<double>(k) + 1) * static_cast<double>(m_interval);
        for (std::int64_t i = 0; i < k; ++i)
            list.emplace_back(0, firstNew + static_cast<double>(i) * static_cast<double>(m_interval));
    }
    while (list.size() > static_cast<std::size_t>(m_intervals)) list.erase(list.begin());
    // At least one bucket is left here, since m_intervals is never below 1.
    list.back()._count += add;
    while (list.size() > 1 && list.front()._count == 0) list.erase(list.begin());
    if (list.size() == 1 && list.front()._count == 0) list.front()._startTime = currentTime;
    // The first count restarts a lone bucket, so its interval runs from that count.
    if (list.size() == 1 && list.front()._count == 1 && add == 1) list.front()._startTime = currentTime;
}

}  // namespace morvi::achievements
