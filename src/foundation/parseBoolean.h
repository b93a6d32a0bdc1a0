#pragma once
// Flag attributes of level files: "1", "true", "yes" (any case) are true;
// "0", "false", "no" and the empty text false; any other text true.

#include <string_view>

namespace morvi::foundation {

bool parseBoolean(std::string_view text);

}  // namespace morvi::foundation
