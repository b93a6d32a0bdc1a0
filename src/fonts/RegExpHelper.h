#pragma once
// Font sizes inside markup rewritten for the text scale, and the order of
// level ids ("classic/world_0/level_23"). The two patterns are matched by
// hand, exactly as written, so that a long text costs linear time and no
// recursion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvi::fonts {

class RegExpHelper {
public:
    RegExpHelper() = delete;

    // Case-insensitive; the first match decides whether a text is rewritten.
    static inline const std::string _SIZE_DETECT = "size='(\\d+)'";
    // Case-insensitive; every match is rewritten.
    static inline const std::string _MULTIPLY_SIZE = "(<font[^>]*size=')(\\d+)'";

    // Whether the text holds a match of _SIZE_DETECT.
    static bool _hasSize(std::string_view text);
    // Every _MULTIPLY_SIZE match with its number times the text scale of the
    // settings, written in the shortest form that reads back as the same real.
    static std::string _resizeFontSizeInHtml(std::string_view text);
    static std::string _resizeFontSizeInHtml(std::string_view text, double textScale);

    // The number after the first "_" of the id's last part; 0 when that part
    // has no "_"; -1 for no id.
    static std::int32_t _getLevelNumber(const std::optional<std::string>& levelID);
    // Equal ids, a greater world, or the same world and a level number at
    // least as great. The category is not compared.
    static bool _isFirstBiggerEq(const std::string& level1Id, const std::string& level2Id);
};

}  // namespace morvi::fonts
