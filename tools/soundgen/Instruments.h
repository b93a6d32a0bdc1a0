#pragma once
// The band of the soundtracks: pitched instruments that play one note into a
// mono buffer, and the drum kit. Every note ends in silence by itself.

#include <string>
#include <vector>

namespace morvi::soundgen {

class Instruments {
public:
    // A note of the named instrument, held for `seconds`, then released;
    // throws std::runtime_error for an unknown name.
    static std::vector<float> note(const std::string& instrument, double frequency, double seconds, double velocity,
                                   unsigned seed);
    // One hit of the named drum.
    static std::vector<float> drum(const std::string& drum, double velocity, unsigned seed);

    static bool isDrum(const std::string& name);
};

}  // namespace morvi::soundgen
