/*
 * Supplies the effects with random numbers from one replaceable function, or from a Mersenne
 * Twister built at first use when none is set.
 */
#include "graphics/animations/AnimationRandom.h"

#include <random>

namespace morvi::graphics {

namespace {

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

double unseeded() {
    static std::mt19937 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine);
}

}  // namespace

double AnimationRandom::_random() {
    const auto& s = source();
    if (!s) return unseeded();
    // The range test below is negated so that NaN, which fails both comparisons, also becomes 0.
    const double r = s();
    // A source outside [0, 1) would scatter pictures without bound.
    if (!(r >= 0.0 && r < 1.0)) return 0.0;
    return r;
}

void AnimationRandom::_setRandom(std::function<double()> random) { source() = std::move(random); }

}  // namespace morvi::graphics
