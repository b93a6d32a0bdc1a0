#pragma once
// Duration texts for count-downs and offer badges, and the news items' date
// texts. Dates are time values: milliseconds since 1970 UTC, NaN for none;
// they are built in the device's local time zone.

#include <string>
#include <string_view>

namespace morvi::foundation {

class DateTimeHelper {
public:
    DateTimeHelper() = delete;

    // "hh:mm:ss", each at least two digits; hours do not wrap at 24.
    // Fractions of a second are dropped.
    static std::string _getTimeFormat(double milliseconds);
    // "45s", "1m", "1m 1s", "1h", "1h 1m" (seconds left out once there are hours).
    static std::string _formatTimeIntervalToShopSortVersion(double milliseconds);
    // "year-month-day-h:m:s:ms", any tail missing; month counts from 1, and
    // out-of-range values roll over (day 0 is the last of the month before).
    // A part that is not a number gives NaN.
    static double _getDateFromString(std::string_view text);
};

}  // namespace morvi::foundation
