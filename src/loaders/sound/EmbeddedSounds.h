#pragma once
// The effect sounds built into the program. The build generates their
// definition from the effect list; without it the set is empty.

#include <cstddef>
#include <span>

namespace morvi::loaders {

struct EmbeddedSound {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The compiled-in effect sounds (MP3 bytes), in the effect list's order.
std::span<const EmbeddedSound> embeddedSounds();

}  // namespace morvi::loaders
