/*
 * Reads the digits that end a level id and gives nothing unless the whole last part fits the
 * pattern.
 */
#include "popUp/LevelNumber.h"

#include <charconv>

namespace morvi::popUp {

std::optional<std::int32_t> LevelNumber::_fromLevelId(std::string_view levelId) {
    constexpr std::string_view MARK = "level_";
    const std::size_t slash = levelId.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? levelId : levelId.substr(slash + 1);
    if (last.substr(0, MARK.size()) != MARK) return std::nullopt;
    const std::string_view digits = last.substr(MARK.size());
    std::int32_t n = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Parsing stops at the first character that is no digit, so "12a" fails the end test. A minus
    // sign is parsed, hence the test below 0.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || n < 0 ||
        n == INT32_MAX)
        return std::nullopt;
    return n;
}

}  // namespace morvi::popUp
