/*
 * Orders strings so that numbers inside them rank by length before digits. Both strings are cut in
 * step into runs of digits and runs of other characters, and the first pair of runs that differs
 * decides. No run is turned into a number, so long ones cannot overflow.
 */
#include "foundation/AlphaNumericSort.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace morvi::foundation {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The maximal stretch of characters of the same kind (digits or not) from pos.
std::string_view runAt(std::string_view s, std::size_t pos) {
    const bool digits = isDigit(s[pos]);
    std::size_t end = pos + 1;
    while (end < s.size() && isDigit(s[end]) == digits) ++end;
    return s.substr(pos, end - pos);
}

std::int32_t difference(std::size_t a, std::size_t b) {
    const auto d = static_cast<std::ptrdiff_t>(a) - static_cast<std::ptrdiff_t>(b);
    return static_cast<std::int32_t>(std::clamp<std::ptrdiff_t>(d, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t AlphaNumericSort::compare(std::string_view s1, std::string_view s2) {
    std::size_t p1 = 0;
    std::size_t p2 = 0;
    while (p1 < s1.size() && p2 < s2.size()) {
        const std::string_view run1 = runAt(s1, p1);
        const std::string_view run2 = runAt(s2, p2);
        p1 += run1.size();
        p2 += run2.size();
        if (isDigit(run1.front()) && isDigit(run2.front())) {
            // More digits rank higher: "level_9" against "level_10" gives 1 - 2 = -1, where plain
            // byte order would put "10" first.
            if (run1.size() != run2.size()) return difference(run1.size(), run2.size());
            for (std::size_t i = 0; i < run1.size(); ++i)
                if (run1[i] != run2[i]) return run1[i] - run2[i];
        } else {
            // Byte order of UTF-8 is the order of the character codes.
            const int c = run1.compare(run2);
            if (c != 0) return c < 0 ? -1 : 1;
        }
    }
    // Reached only when all compared runs were equal, so one string begins the other and the
    // shorter goes first; equal strings give 0.
    return difference(s1.size(), s2.size());
}

}  // namespace morvi::foundation
