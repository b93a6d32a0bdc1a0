#pragma once
// A small formant synthesiser for the cheering voices: a glottal pulse with a
// pitch contour through a cascade of four formant resonators, noise for the
// fricatives and aspiration, closures with release bursts for the plosives.
// Phonemes blend into each other, so a word is one continuous sound.

#include <string>
#include <utility>
#include <vector>

namespace morvi::soundgen {

struct Phoneme {
    std::string symbol;  // a, aw, o, u, uh, ax, e, i, er, r, l, m, n, s, h, g, k, d, t, b, p, _ (silence)
    double seconds = 0.1;
    double gain = 1.0;
};

struct WordRecipe {
    std::vector<Phoneme> phonemes;
    std::vector<std::pair<double, double>> pitch;  // (seconds from the start, Hz), joined smoothly
    double formantScale = 1.0;                     // above 1: a smaller, brighter speaker
    double vibrato = 0.015;                        // depth as a fraction of the pitch
    double breath = 0.04;                          // aspiration mixed into the voicing
    unsigned seed = 1;
};

class FormantVoice {
public:
    // The word as mono samples at 44.1 kHz, as long as its phonemes plus 40 ms.
    static std::vector<float> render(const WordRecipe& word);

    // Whether the symbol is one the synthesiser knows.
    static bool knows(const std::string& symbol);
};

}  // namespace morvi::soundgen
