#pragma once
// The uniform source in [0, 1) that the effects draw their scatter from.
// Unseeded by default; tests and the application may put another in.

#include <functional>

namespace morvi::graphics {

class AnimationRandom {
public:
    AnimationRandom() = delete;

    static double _random();
    // None goes back to the unseeded default.
    static void _setRandom(std::function<double()> random);
};

}  // namespace morvi::graphics
