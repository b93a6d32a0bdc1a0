#pragma once
// Whole zlib streams (RFC 1950: header, deflate data, Adler-32 trailer) in one
// go. Failures give nullopt; nothing throws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/data/ByteArray.h"

namespace morvi::platform {

class Zlib {
public:
    static std::optional<ByteArray> compress(std::span<const std::uint8_t> bytes);
    // The stream must be whole and end exactly at the end of the input; more
    // than maxOutput inflated bytes is a failure (a small file may claim gigabytes).
    static std::optional<ByteArray> inflate(std::span<const std::uint8_t> stream, std::size_t maxOutput);
};

}  // namespace morvi::platform
