#pragma once
// The synthesiser's small parts: noise, filters, band-limited oscillators and
// note names. All state is per voice, so voices render independently.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <numbers>
#include <string>

namespace morvi::soundgen {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift: the same seed gives the same noise on every machine.
class Rng {
public:
    explicit Rng(std::uint32_t seed = 0x9E3779B9u) : m_state(seed ? seed : 1u) {}
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }               // [-1, 1)

private:
    std::uint32_t m_state;
};

// Paul Kellet's economy pink noise over white noise.
class PinkNoise {
public:
    explicit PinkNoise(std::uint32_t seed) : m_rng(seed) {}
    double next() {
        const double white = m_rng.bipolar();
        m_b0 = 0.99765 * m_b0 + white * 0.0990460;
        m_b1 = 0.96300 * m_b1 + white * 0.2965164;
        m_b2 = 0.57000 * m_b2 + white * 1.0526913;
        return (m_b0 + m_b1 + m_b2 + white * 0.1848) * 0.22;
    }

private:
    Rng m_rng;
    double m_b0 = 0, m_b1 = 0, m_b2 = 0;
};

enum class FilterType { LowPass, HighPass, BandPass };

// RBJ cookbook biquad; set() may be called every few samples for sweeps.
class Biquad {
public:
    void set(FilterType type, double frequency, double q, double sampleRate) {
        frequency = std::clamp(frequency, 10.0, sampleRate * 0.45);
        const double w = kTwoPi * frequency / sampleRate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double b0, b1, b2;
        switch (type) {
        case FilterType::LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0; break;
        case FilterType::HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0; break;
        default: b0 = alpha; b1 = 0; b2 = -alpha; break;
        }
        const double a0 = 1 + alpha;
        m_b0 = b0 / a0; m_b1 = b1 / a0; m_b2 = b2 / a0;
        m_a1 = -2 * cw / a0; m_a2 = (1 - alpha) / a0;
    }
    double process(double x) {
        const double y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0, m_z1 = 0, m_z2 = 0;
};

// Klatt's two-pole resonator, unity gain at DC: the formant filter.
class Resonator {
public:
    void set(double frequency, double bandwidth, double sampleRate) {
        const double r = std::exp(-std::numbers::pi * bandwidth / sampleRate);
        m_c = -r * r;
        m_b = 2.0 * r * std::cos(kTwoPi * frequency / sampleRate);
        m_a = 1.0 - m_b - m_c;
    }
    double process(double x) {
        const double y = m_a * x + m_b * m_y1 + m_c * m_y2;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_a = 1, m_b = 0, m_c = 0, m_y1 = 0, m_y2 = 0;
};

// sin(2 pi phase) from a table, for the per-sample oscillators: the library
// sine is most of the synthesiser's time otherwise. Error below -120 dB.
inline double sineOfPhase(double phase) {
    constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> kTable = [] {
        std::array<float, kSize + 1> table{};
        for (int i = 0; i <= kSize; ++i) table[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
        return table;
    }();
    phase -= std::floor(phase);
    const double at = phase * kSize;
    const int index = static_cast<int>(at);
    const double fraction = at - index;
    return kTable[index] + (kTable[index + 1] - kTable[index]) * fraction;
}

// PolyBLEP correction for a step at phase 0 of a [0, 1) phase moving dt per sample.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pink };

// One periodic oscillator sample at phase [0, 1) with phase step dt.
inline double oscillate(Wave wave, double phase, double dt) {
    switch (wave) {
    case Wave::Sine: return sineOfPhase(phase);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        double shifted = phase + 0.5;
        if (shifted >= 1.0) shifted -= 1.0;
        return v - polyBlep(shifted, dt);
    }
    case Wave::Saw: return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    default: return 0.0;
    }
}

// "A4" = 440 Hz; "C#5", "Bb3"; a plain number is taken as Hz. 0 for none.
inline double noteFrequency(const std::string& note) {
    if (note.empty()) return 0.0;
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::atof(note.c_str());
    int semitone = kSteps[letter - 'A'];
    std::size_t at = 1;
    while (at < note.size() && (note[at] == '#' || note[at] == 'b')) semitone += note[at++] == '#' ? 1 : -1;
    if (at >= note.size()) return 0.0;
    const int octave = std::atoi(note.c_str() + at);
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

inline double midiFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

inline double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }
inline double fromDecibels(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace morvi::soundgen
