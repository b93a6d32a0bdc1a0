#pragma once
// UTF-8 code points in and out. Decoding never fails: a malformed or
// truncated sequence, an overlong form or a surrogate reads as U+FFFD and
// moves on by one byte, so text from anywhere can be walked safely.

#include <cstddef>
#include <string>
#include <string_view>

namespace morvi::platform {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point at pos; pos moves past it. pos must be < text.size().
    static char32_t decode(std::string_view text, std::size_t& pos) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char b0 = byte(pos);
        if (b0 < 0x80) {
            ++pos;
            return b0;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            cp = b0 & 0x07;
        } else {
            ++pos;
            return REPLACEMENT;
        }
        if (pos + length > text.size()) {
            ++pos;
            return REPLACEMENT;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char b = byte(pos + i);
            if ((b & 0xC0) != 0x80) {
                ++pos;
                return REPLACEMENT;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++pos;
            return REPLACEMENT;
        }
        pos += length;
        return cp;
    }

    // Appends cp; a value that is no code point appends U+FFFD.
    static void encode(char32_t cp, std::string& out) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    static std::u32string toCodePoints(std::string_view text) {
        std::u32string out;
        for (std::size_t pos = 0; pos < text.size();) out += decode(text, pos);
        return out;
    }
};

}  // namespace morvi::platform
