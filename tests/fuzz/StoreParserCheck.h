#pragma once
// What must hold for any bytes given to the store parser: it never crashes,
// and whatever it accepts is written back in a form it accepts again and
// that writes the same. Shared by the fuzzer and the corpus replay test.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/StoreJson.h"

namespace morvi::tests {

// false when the parser accepted bytes that do not survive being written and read again.
inline bool storeParserHolds(const std::uint8_t* data, std::size_t size) {
    using platform::StoreJson;
    const auto value = StoreJson::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return true;
    const auto written = StoreJson::write(*value);
    if (!written) return false;
    const auto again = StoreJson::parse(*written);
    if (!again) return false;
    const auto rewritten = StoreJson::write(*again);
    return rewritten && *rewritten == *written;
}

}  // namespace morvi::tests
