#pragma once
// How level files spell numbers and flags: an integer is optional white space,
// an optional sign and the digits that follow (anything after them ignored,
// no digits read 0); a flag is false for "0", "false", "no" and the empty text
// in any case, true for every other text. Header-only: the records use it.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/data/IntCast.h"

namespace morvi::engine {

class AttributeReader {
public:
    AttributeReader() = delete;

    static std::int32_t _parseInt(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        // A real accumulator so that a long run of digits wraps like the runtime's int().
        double value = 0;
        const std::size_t first = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
        if (i == first) return 0;
        return platform::IntCast::toInt32(negative ? -value : value);
    }

    static bool _parseBoolean(std::string_view text) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "1" || lower == "true" || lower == "yes") return true;
        if (lower.empty() || lower == "0" || lower == "false" || lower == "no") return false;
        return true;
    }

    // A missing attribute reads 0 and false.
    static std::int32_t _readInt(const pugi::xml_node& node, const char* name) {
        return _parseInt(node.attribute(name).value());
    }
    static bool _readFlag(const pugi::xml_node& node, const char* name) {
        return _parseBoolean(node.attribute(name).value());
    }
};

}  // namespace morvi::engine
