/*
 * Decides whether a level offers the video bubble, by its place in the classic worlds, and picks
 * one of the empty cells from a number between 0 and 1.
 */
#include "economy/VideoBubbleRules.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace morvi::economy {

namespace {

// World and level index of "classic/world_W/level_L"; none for anything else.
std::optional<std::pair<std::int32_t, std::int32_t>> classicPlace(std::string_view id) {
    constexpr std::string_view CATEGORY = "classic/world_";
    constexpr std::string_view LEVEL = "/level_";
    if (id.substr(0, CATEGORY.size()) != CATEGORY) return std::nullopt;
    id.remove_prefix(CATEGORY.size());
    std::int32_t world = 0;
    std::int32_t level = 0;
    auto [p, ec] = std::from_chars(id.data(), id.data() + id.size(), world);
    if (ec != std::errc()) return std::nullopt;
    std::string_view rest(p, static_cast<std::size_t>(id.data() + id.size() - p));
    if (rest.substr(0, LEVEL.size()) != LEVEL) return std::nullopt;
    rest.remove_prefix(LEVEL.size());
    auto [q, ec2] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    // The digits must run to the end of the id: classic/world_2/level_7 gives {2, 7}, while
    // level_7b at the end gives none. A number too big for 32 bits fails in from_chars.
    if (ec2 != std::errc() || q != rest.data() + rest.size() || rest.empty()) return std::nullopt;
    return std::pair{world, level};
}

}  // namespace

VideoBubbleRules::VideoBubbleRules(BossLevel isBossLevel) : m_isBossLevel(std::move(isBossLevel)) {}

bool VideoBubbleRules::_isOfferedOn(const std::string& levelId) const {
    const auto place = classicPlace(levelId);
    const auto first = classicPlace(FIRST_LEVEL);
    // Pairs compare by world first, then by level, so {3, 0} comes after {2, 9}. An id that is not
    // classic is refused.
    if (!place || *place < *first || levelId == EXCEPT_LEVEL) return false;
    // Without a boss test no level counts as a boss level.
    return !(m_isBossLevel && m_isBossLevel(levelId));
}

std::optional<std::pair<std::int32_t, std::int32_t>> VideoBubbleRules::_pickCell(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& emptyCells, double r) {
    if (emptyCells.empty()) return std::nullopt;
    const auto n = emptyCells.size();
    // With 4 cells, 0.5 gives index 2; 1.0 would give 4, one past the end, and is cut to 3.
    const auto index = std::min(n - 1, static_cast<std::size_t>(std::clamp(r, 0.0, 1.0) * static_cast<double>(n)));
    return emptyCells[index];
}

}  // namespace morvi::economy
