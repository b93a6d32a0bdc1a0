#pragma once
// The C++ source that compiles the effect files into the program: one string
// literal per sound (quick for the compiler, unlike a list of numbers) and
// the `embeddedSounds()` table over them, in the effect list's order.

#include <string>
#include <utility>
#include <vector>

namespace morvi::soundgen {

class EmbeddedSource {
public:
    // (name, file bytes) in order.
    static std::string write(const std::vector<std::pair<std::string, std::string>>& sounds);
};

}  // namespace morvi::soundgen
