// libFuzzer entry for the store parser: damaged save files are exactly the
// input a player's device can hand us.

#include <cstddef>
#include <cstdint>

#include "fuzz/StoreParserCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!morvi::tests::storeParserHolds(data, size)) __builtin_trap();
    return 0;
}
