#pragma once
// A small stereo room (Schroeder-Moorer, Freeverb's tunings): the underwater
// space every sound shares, so effects and music sit in one place.

#include <vector>

#include "Audio.h"

namespace morvi::soundgen {

class Reverb {
public:
    // roomSize 0..1 sets the tail length, damping 0..1 darkens it.
    Reverb(double roomSize, double damping);

    // Adds the wet signal of the input (mixed to mono) onto out's channels,
    // scaled by wet; out may be the input itself.
    void apply(const Audio& in, Audio& out, double wet);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t at = 0;
    };
    std::vector<Comb> m_combs[2];
    std::vector<AllPass> m_allPasses[2];
    float m_feedback;
    float m_damp;
};

}  // namespace morvi::soundgen
