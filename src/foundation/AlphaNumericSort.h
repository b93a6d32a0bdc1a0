#pragma once
// Natural order of texts with numbers in them: "level_9" before "level_10".
// A longer run of digits is the larger number, leading zeros included, so
// distinct texts never compare equal.

#include <cstdint>
#include <string_view>

namespace morvi::foundation {

class AlphaNumericSort {
public:
    AlphaNumericSort() = delete;

    // Negative when s1 sorts first, 0 when equal, positive when after; only the sign counts.
    static std::int32_t compare(std::string_view s1, std::string_view s2);
};

}  // namespace morvi::foundation
