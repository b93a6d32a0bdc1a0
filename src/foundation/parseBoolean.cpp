/*
 * Tests a lowercased copy against the false spellings without trimming, so "No" is false but " no"
 * is true.
 */
#include "foundation/parseBoolean.h"

#include <cctype>
#include <string>

namespace morvi::foundation {

bool parseBoolean(std::string_view text) {
    std::string lower(text);
    // The cast keeps bytes above 127 from reaching std::tolower as negative values, which would be
    // undefined.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return !(lower.empty() || lower == "0" || lower == "false" || lower == "no");
}

}  // namespace morvi::foundation
