#pragma once
// The runtime's generator of unique id texts: 128 random bits written as a
// version-4 UUID in capitals, 36 characters ("8C1F...-....-4...-....-...").

#include <string>

namespace morvi::platform {

class Runtime;

class UniqueId {
public:
    UniqueId() = delete;

    // From OpenSSL's generator; should it fail, from the runtime's RNG.
    static std::string create(Runtime& runtime);
};

}  // namespace morvi::platform
