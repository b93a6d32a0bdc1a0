/*
 * Fills sixteen bytes with random values, fixes the UUID's marker bits and writes the result as
 * hex.
 */
#include "platform/runtime/UniqueId.h"

#include <openssl/rand.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Runtime.h"

namespace morvi::platform {

std::string UniqueId::create(Runtime& runtime) {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(std::floor(runtime.random() * 256.0)) & 0xFF;
    // Sets the version nibble to 4 and the variant's top bits to 10: 0xAB in byte 6 becomes 0x4B,
    // 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);

    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += HEX[bytes[i] >> 4];
        id += HEX[bytes[i] & 0x0F];
    }
    return id;
}

}  // namespace morvi::platform
