/*
 * Turns millisecond durations into short texts and dashed date texts into time values. Both
 * duration formatters share one split into hours, minutes and seconds and differ only in how they
 * print it. The date path cuts the text at dashes, then its fourth part at colons, reads each
 * piece as a number and lets mktime build the local time. A piece that cannot be read travels on
 * as NaN until the range check makes it the result.
 */
#include "foundation/DateTimeHelper.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include "platform/data/IntCast.h"

namespace morvi::foundation {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Split {
    std::int32_t h, m, c;
};

// Each step subtracts the larger units already taken: 3661000 ms is 3661 s, giving h = 1, m =
// 61.02 - 60 = 1 and c = 3661 - 3660 = 1. The products are taken in double, so a large h cannot
// overflow there.
Split splitDuration(double milliseconds) {
    using platform::IntCast;
    const double s = milliseconds / 1000;
    const std::int32_t h = IntCast::toInt32(s / 3600);
    const std::int32_t m = IntCast::toInt32(s / 60 - h * 60.0);
    const std::int32_t c = IntCast::toInt32(s - (h * 3600.0 + m * 60.0));
    return {h, m, c};
}

// Appended, not "0" + text: GCC 12 warns falsely (-Wrestrict) on that form.
std::string twoDigits(std::int32_t v) {
    std::string out(v < 10 ? 1 : 0, '0');
    out.append(std::to_string(v));
    return out;
}

// At most `limit` parts; whatever follows the last one is dropped.
std::vector<std::string_view> splitAt(std::string_view text, char sep, std::size_t limit) {
    // The views point into text, so its characters must outlive the result. An empty text still
    // gives one empty part.
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (parts.size() < limit) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

// A decimal number with optional sign, fraction and exponent, blanks around
// allowed; a blank text is 0. Anything else is NaN.
double readNumber(std::string_view part) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!part.empty() && blank(part.front())) part.remove_prefix(1);
    while (!part.empty() && blank(part.back())) part.remove_suffix(1);
    if (part.empty()) return 0;
    std::size_t i = 0;
    if (part[i] == '+' || part[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while a lone point or sign
    // is NaN.
    std::size_t digits = 0;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9') ++i, ++digits;
    if (i < part.size() && part[i] == '.') {
        ++i;
        while (i < part.size() && part[i] >= '0' && part[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return kNaN;
    if (i < part.size() && (part[i] == 'e' || part[i] == 'E')) {
        ++i;
        if (i < part.size() && (part[i] == '+' || part[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < part.size() && part[i] >= '0' && part[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return kNaN;
    }
    if (i != part.size()) return kNaN;
    // The syntax is checked first because strtod alone would also take hex, inf and nan; the copy
    // supplies the terminating zero a view lacks.
    return std::strtod(std::string(part).c_str(), nullptr);
}

}  // namespace

std::string DateTimeHelper::_getTimeFormat(double milliseconds) {
    const Split d = splitDuration(milliseconds);
    return twoDigits(d.h) + ":" + twoDigits(d.m) + ":" + twoDigits(d.c);
}

std::string DateTimeHelper::_formatTimeIntervalToShopSortVersion(double milliseconds) {
    const Split d = splitDuration(milliseconds);
    if (d.h == 0) {
        if (d.m == 0) return std::to_string(d.c) + "s";
        if (d.c == 0) return std::to_string(d.m) + "m";
        return std::to_string(d.m) + "m " + std::to_string(d.c) + "s";
    }
    if (d.m == 0) return std::to_string(d.h) + "h";
    return std::to_string(d.h) + "h " + std::to_string(d.m) + "m";
}

double DateTimeHelper::_getDateFromString(std::string_view text) {
    const std::vector<std::string_view> date = splitAt(text, '-', 4);
    double parts[7] = {0, 0, 0, 0, 0, 0, 0};  // year, month, day, h, m, s, ms
    for (std::size_t i = 0; i < date.size() && i < 3; ++i) parts[i] = readNumber(date[i]);
    // mktime counts months from 0. A missing month stays 0, which is January, so "2024" has day 0
    // and becomes 31 December 2023.
    if (date.size() > 1) parts[1] -= 1;
    if (date.size() > 3) {
        const std::vector<std::string_view> time = splitAt(date[3], ':', 4);
        for (std::size_t i = 0; i < time.size(); ++i) parts[3 + i] = readNumber(time[i]);
    }

    // Whole values, as the runtime's date arithmetic takes them; the local
    // calendar does the roll-over. Values beyond its range give no date.
    int fields[7];
    for (int i = 0; i < 7; ++i) {
        const double whole = std::trunc(parts[i]);
        // NaN fails the finite test, and the limit keeps the cast to int in range.
        if (!std::isfinite(whole) || std::abs(whole) > 1e8) return kNaN;
        fields[i] = static_cast<int>(whole);
    }
    std::tm tm{};
    tm.tm_year = fields[0] - 1900;
    tm.tm_mon = fields[1];
    tm.tm_mday = fields[2];
    tm.tm_hour = fields[3];
    tm.tm_min = fields[4];
    tm.tm_sec = fields[5];
    tm.tm_isdst = -1;
    errno = 0;
    const std::time_t seconds = std::mktime(&tm);
    // -1 is also the valid second before 1970, so errno, cleared above, has to tell a failure
    // apart.
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) return kNaN;
    return static_cast<double>(seconds) * 1000.0 + fields[6];
}

}  // namespace morvi::foundation
