#pragma once
// The JSON form of a store. Reading and writing share one set of limits, so
// whatever the writer produces the reader takes back; anything beyond them
// (too big, too deep, too many values, not JSON, not UTF-8) reads as nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace morvi::platform {

class StoreJson {
public:
    static constexpr std::size_t kMaxBytes = 64u << 20;
    static constexpr std::size_t kMaxDepth = 128;
    static constexpr std::size_t kMaxValues = 4'000'000;

    // Any JSON document within the limits. Pure: no I/O, never throws.
    static std::optional<Value> parse(std::string_view bytes);

    // Null, bool, number (non-finite as null), text (bad UTF-8 as U+FFFD),
    // list, map. Nothing when the value lies beyond the limits.
    static std::optional<std::string> write(const Value& value);
    // An object of the given members in the given order; a null pointer is left out.
    static std::optional<std::string> writeObject(const std::vector<std::pair<std::string_view, const Value*>>& members);
};

}  // namespace morvi::platform
