#include "fonts/RegExpHelper.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

#include "foundation/Constants.h"
#include "platform/data/IntCast.h"

namespace morvi::fonts {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `word` (lower case) at pos, whatever the case of the text.
bool wordAt(std::string_view text, std::size_t pos, std::string_view word) {
    if (pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[pos + i]) != word[i]) return false;
    return true;
}

// size='<digits>' at pos: the digits' end (where the closing quote is), or 0.
std::size_t sizeAt(std::string_view text, std::size_t pos) {
    constexpr std::string_view open = "size='";
    if (!wordAt(text, pos, open)) return 0;
    std::size_t end = pos + open.size();
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end == pos + open.size() || end >= text.size() || text[end] != '\'') return 0;
    return end;
}

std::string shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole number a part of an id holds after its first "_": the digits up
// to the next "_" or the end; anything else counts 0.
std::int32_t numberAfterUnderscore(std::string_view part) {
    const std::size_t underscore = part.find('_');
    if (underscore == std::string_view::npos) return 0;
    std::string_view digits = part.substr(underscore + 1);
    digits = digits.substr(0, digits.find('_'));
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return 0;
    for (char c : digits)
        if (!isDigit(c)) return 0;
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return platform::IntCast::toInt32(negative ? -value : value);
}

std::vector<std::string_view> parts(std::string_view id) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = id.find('/', start);
        out.push_back(id.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return out;
        start = slash + 1;
    }
}

}  // namespace

bool RegExpHelper::_hasSize(std::string_view text) {
    for (std::size_t pos = text.find_first_of("sS"); pos != std::string_view::npos;
         pos = text.find_first_of("sS", pos + 1))
        if (sizeAt(text, pos) != 0) return true;
    return false;
}

std::string RegExpHelper::_resizeFontSizeInHtml(std::string_view text) {
    return _resizeFontSizeInHtml(text, foundation::Constants::_TEXT_SCALE);
}

std::string RegExpHelper::_resizeFontSizeInHtml(std::string_view text, double textScale) {
    constexpr std::string_view tag = "<font";
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;  // text before this is in out
    std::size_t from = 0;    // where the next match may start
    while (from < text.size()) {
        const std::size_t start = text.find('<', from);
        if (start == std::string_view::npos) break;
        if (!wordAt(text, start, tag)) {
            from = start + 1;
            continue;
        }
        // The tag's attributes run to the first '>'; the greedy [^>]* takes
        // the last size='N' in them. A later "<font" before that '>' can
        // only see the same attributes, so a miss skips them all.
        const std::size_t attrs = start + tag.size();
        const std::size_t close = std::min(text.find('>', attrs), text.size());
        std::size_t digitsEnd = 0;
        std::size_t at = close;
        while (at > attrs) {
            --at;
            if ((digitsEnd = sizeAt(text, at)) != 0) break;
        }
        if (digitsEnd == 0) {
            from = close;
            continue;
        }
        const std::size_t digits = at + 6;
        double number = 0;
        std::from_chars(text.data() + digits, text.data() + digitsEnd, number);
        out.append(text, copied, digits - copied);
        out += shortest(textScale * number);
        out += '\'';
        copied = from = digitsEnd + 1;
    }
    out.append(text, copied);
    return out;
}

std::int32_t RegExpHelper::_getLevelNumber(const std::optional<std::string>& levelID) {
    if (!levelID) return -1;
    return numberAfterUnderscore(parts(*levelID).back());
}

bool RegExpHelper::_isFirstBiggerEq(const std::string& level1Id, const std::string& level2Id) {
    if (level1Id == level2Id) return true;
    // The world (or group) is the part before the level's; an id without one counts world 0.
    const auto world = [](const std::string& id) {
        const std::vector<std::string_view> p = parts(id);
        return p.size() >= 2 ? numberAfterUnderscore(p[p.size() - 2]) : 0;
    };
    const std::int32_t world1 = world(level1Id), world2 = world(level2Id);
    if (world1 != world2) return world1 > world2;
    return _getLevelNumber(level1Id) >= _getLevelNumber(level2Id);
}

}  // namespace morvi::fonts
