#pragma once
// The AMF3 markers and limits that the reader and the writer share.

#include <cstdint>

namespace morvi::platform {

class Amf3 {
public:
    static constexpr std::uint8_t UNDEFINED = 0x00;
    static constexpr std::uint8_t NULL_VALUE = 0x01;
    static constexpr std::uint8_t FALSE_VALUE = 0x02;
    static constexpr std::uint8_t TRUE_VALUE = 0x03;
    static constexpr std::uint8_t INTEGER = 0x04;
    static constexpr std::uint8_t DOUBLE = 0x05;
    static constexpr std::uint8_t STRING = 0x06;
    static constexpr std::uint8_t ARRAY = 0x09;
    static constexpr std::uint8_t OBJECT = 0x0A;
    static constexpr std::uint8_t XML = 0x0B;
    static constexpr std::uint8_t BYTE_ARRAY = 0x0C;

    // Integers that fit the 29-bit signed form; others travel as doubles.
    static constexpr std::int32_t INT_MIN_29 = -(1 << 28);
    static constexpr std::int32_t INT_MAX_29 = (1 << 28) - 1;
    // Largest length or reference index a U29 header can carry.
    static constexpr std::uint32_t MAX_U28 = (1u << 28) - 1;
    // Values (arrays, objects and their bodies) nested inside each other.
    static constexpr int MAX_DEPTH = 64;
};

}  // namespace morvi::platform
