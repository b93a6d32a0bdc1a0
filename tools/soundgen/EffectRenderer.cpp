/*
 * Turns a JSON recipe into one channel of sound by rendering its layers one at a time and adding
 * them into a growing buffer. A voice layer goes to the formant synthesiser; for the others, notes
 * and unison settings expand into single copies, each an oscillator or noise shaped by optional
 * filters and an envelope. Reverb comes last, over the finished mix. Unknown wave, filter or
 * phoneme names throw, and every noise source is seeded from the recipe, so a repeated render
 * draws the same noise.
 */
#include "EffectRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dsp.h"
#include "FormantVoice.h"
#include "Reverb.h"

namespace morvi::soundgen {

namespace {

using nlohmann::json;

// A JSON number passes as Hz unchecked. A string must come out above zero, so "A" without an
// octave, which noteFrequency turns into 0, is refused.
double frequencyOf(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const double f = noteFrequency(value.get<std::string>());
        if (f <= 0) throw std::runtime_error("not a note: " + value.get<std::string>());
        return f;
    }
    throw std::runtime_error("a frequency is a number or a note name");
}

// A value or a [from, to] pair.
std::pair<double, double> rangeOf(const json& layer, const char* key, double fallback, bool frequency) {
    // A single value fills both ends of the pair, so a later sweep over it stays constant.
    if (!layer.contains(key)) return {fallback, fallback};
    const json& value = layer.at(key);
    auto one = [&](const json& v) { return frequency ? frequencyOf(v) : v.get<double>(); };
    if (value.is_array()) {
        if (value.size() != 2) throw std::runtime_error(std::string(key) + " takes one value or two");
        return {one(value[0]), one(value[1])};
    }
    return {one(value), one(value)};
}

Wave waveOf(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    if (name == "pink") return Wave::Pink;
    throw std::runtime_error("unknown wave " + name);
}

FilterType filterOf(const std::string& name) {
    if (name == "lp") return FilterType::LowPass;
    if (name == "hp") return FilterType::HighPass;
    if (name == "bp") return FilterType::BandPass;
    throw std::runtime_error("unknown filter " + name);
}

// Moves by equal ratios when both ends are positive, as pitch is heard: 200 to 800 is at 400
// halfway, not 500. A zero or negative end has no usable ratio and gets a straight line. Past x =
// 1 the end value holds.
double sweep(std::pair<double, double> range, double x) {
    x = std::clamp(x, 0.0, 1.0);
    if (range.first > 0 && range.second > 0) return range.first * std::pow(range.second / range.first, x);
    return range.first + (range.second - range.first) * x;
}

// Mixes by adding, and lengthens the buffer when the part runs past its end, so layers may come in
// any order of time. A negative start counts as 0.
void addAt(std::vector<float>& out, const std::vector<float>& part, double at, double gain) {
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, at) * kSampleRate);
    if (out.size() < start + part.size()) out.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) out[start + i] += static_cast<float>(part[i] * gain);
}

// Phonemes are required, each a symbol and a number with an optional third value that defaults to
// 1. Symbols are checked here, before any rendering.
WordRecipe voiceOf(const json& layer) {
    WordRecipe word;
    for (const json& p : layer.at("phonemes")) {
        Phoneme phoneme{p.at(0).get<std::string>(), p.at(1).get<double>(), p.size() > 2 ? p.at(2).get<double>() : 1.0};
        if (!FormantVoice::knows(phoneme.symbol)) throw std::runtime_error("unknown phoneme " + phoneme.symbol);
        word.phonemes.push_back(phoneme);
    }
    for (const json& p : layer.value("pitch", json::array())) word.pitch.emplace_back(p.at(0).get<double>(), p.at(1).get<double>());
    word.formantScale = layer.value("formants", 1.0);
    word.vibrato = layer.value("vibrato", 0.015);
    word.breath = layer.value("breath", 0.04);
    word.seed = layer.value("seed", 1u);
    return word;
}

// One copy of a tonal or noise layer at its pitch.
std::vector<float> renderTone(const json& layer, std::pair<double, double> freq, unsigned seed) {
    const Wave wave = waveOf(layer.value("wave", std::string("sine")));
    const double dur = layer.value("dur", 0.2);
    // The floors on attack and release keep even a zero setting from starting or stopping with a
    // click; the one on glide avoids a division by zero.
    const double attack = std::max(0.002, layer.value("attack", 0.003));
    const double decay = layer.value("decay", 1e9);
    const double sustain = layer.value("sustain", 1.0);
    const double release = std::max(0.004, layer.value("release", 0.03));
    const double glide = std::max(1e-4, layer.value("glide", dur));
    const double bend = layer.value("bend", 0.0);
    const bool hasFm = layer.contains("fm");
    const double fmRatio = hasFm ? layer.at("fm").value("ratio", 1.0) : 0.0;
    const auto fmIndex = hasFm ? rangeOf(layer.at("fm"), "index", 1.0, false) : std::pair{0.0, 0.0};
    double vibratoRate = 0, vibratoDepth = 0, tremoloRate = 0, tremoloDepth = 0;
    if (layer.contains("vibrato")) {
        vibratoRate = layer.at("vibrato").at(0).get<double>();
        vibratoDepth = layer.at("vibrato").at(1).get<double>();
    }
    if (layer.contains("tremolo")) {
        tremoloRate = layer.at("tremolo").at(0).get<double>();
        tremoloDepth = layer.at("tremolo").at(1).get<double>();
    }
    const bool hasFilter = layer.contains("filter");
    FilterType filterType = FilterType::LowPass;
    std::pair<double, double> cutoff{1000, 1000};
    double q = 0.707;
    if (hasFilter) {
        const json& f = layer.at("filter");
        filterType = filterOf(f.value("type", std::string("lp")));
        cutoff = rangeOf(f, "freq", 1000, true);
        q = f.value("q", 0.707);
    }

    // The release follows dur rather than cutting into it.
    const double length = dur + release;
    const std::size_t frames = static_cast<std::size_t>(length * kSampleRate) + 1;
    std::vector<float> out(frames);
    Rng rng(seed);
    PinkNoise pink(seed ^ 0xA5A5A5u);
    Biquad filter;
    Biquad filter2;  // two in series: a steeper, cleaner sweep
    double phase = 0.0, modPhase = 0.0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = n * kSampleTime;
        // The bend is in semitones and adds to the glide: 12 doubles the frequency by the end of
        // dur, then stays there through the release.
        double f = sweep(freq, t / glide) * std::pow(2.0, bend * std::min(t / dur, 1.0) / 12.0);
        if (vibratoDepth > 0) f *= std::pow(2.0, vibratoDepth * sineOfPhase(vibratoRate * t) / 12.0);
        const double dt = f * kSampleTime;
        double v;
        if (wave == Wave::Noise) {
            v = rng.bipolar();
        } else if (wave == Wave::Pink) {
            v = pink.next();
        } else if (hasFm) {
            // With fm set, a pair of sines replaces the periodic wave named by the layer. The
            // index is in radians, hence the division by two pi to get the cycles sineOfPhase
            // takes.
            const double index = sweep(fmIndex, t / dur);
            modPhase += dt * fmRatio;
            modPhase -= std::floor(modPhase);
            v = sineOfPhase(phase + index * sineOfPhase(modPhase) / kTwoPi);
        } else {
            v = oscillate(wave, phase, dt);
        }
        phase += dt;
        // Kept within [0, 1), the range oscillate needs for its edge corrections.
        phase -= std::floor(phase);
        if (hasFilter) {
            // Coefficients are renewed every 8 samples to save time. Sample 0 is among them, so
            // the filters are set before their first use.
            if ((n & 7) == 0) {
                const double c = sweep(cutoff, t / dur);
                filter.set(filterType, c, q, kSampleRate);
                // Outside band-pass the second stage keeps a flat 0.707, so the resonance from q
                // is applied once, not twice.
                filter2.set(filterType, c, filterType == FilterType::BandPass ? q : 0.707, kSampleRate);
            }
            v = filter.process(v);
            if (filterType != FilterType::BandPass) v = filter2.process(v);
        }
        // A half cosine rises from 0 to 1, then the level falls towards sustain with decay as its
        // time constant: at sustain 0.5, one decay after the attack leaves about 0.68.
        double env = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack)
                                : sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
        if (t > dur) {
            // Starts at 1, so the level does not jump at dur, and reaches zero at the end; halfway
            // through the release a quarter is left.
            const double r = 1.0 - (t - dur) / release;
            env *= r > 0 ? r * r : 0.0;
        }
        // Only ever lowers the level: a depth of 0.4 swings it between 1 and 0.6.
        if (tremoloDepth > 0) env *= 1.0 - tremoloDepth * (0.5 + 0.5 * sineOfPhase(tremoloRate * t));
        out[n] = static_cast<float>(v * env);
    }
    return out;
}

}  // namespace

Audio EffectRenderer::render(const json& recipe) {
    std::vector<float> mix;
    unsigned seed = recipe.value("seed", 1u);
    for (const json& layer : recipe.value("layers", json::array())) {
        const double at = layer.value("at", 0.0);
        const double gain = layer.value("gain", 1.0);
        const std::string wave = layer.value("wave", std::string("sine"));
        // Voice layers carry their own seed and leave the running one untouched.
        if (wave == "voice") {
            addAt(mix, FormantVoice::render(voiceOf(layer)), at, gain);
            continue;
        }
        std::vector<std::pair<double, double>> pitches;
        if (layer.contains("notes")) {
            for (const json& note : layer.at("notes")) {
                const double f = frequencyOf(note);
                // Listed notes hold a steady pitch; only the freq form can glide.
                pitches.emplace_back(f, f);
            }
        } else {
            pitches.push_back(rangeOf(layer, "freq", 440.0, true));
        }
        const double step = layer.value("step", 0.0);
        int copies = 1;
        double cents = 0;
        if (layer.contains("unison")) {
            copies = layer.at("unison").at(0).get<int>();
            cents = layer.at("unison").at(1).get<double>();
        }
        for (std::size_t i = 0; i < pitches.size(); ++i) {
            for (int c = 0; c < copies; ++c) {
                // Spreads the copies evenly around the pitch: 3 copies at 10 cents give -10, 0 and
                // +10. A lone copy stays in tune and skips the division by zero.
                const double spread = copies > 1 ? (c / double(copies - 1) - 0.5) * 2.0 * cents : 0.0;
                const double ratio = std::pow(2.0, spread / 1200.0);
                auto freq = pitches[i];
                freq.first *= ratio;
                freq.second *= ratio;
                // The seed steps once per copy, so noise copies differ, and adding a copy changes
                // the noise of those after it. Step delays each note after the first: 0 makes a
                // chord, 0.1 starts the third note 0.2 s late. Dividing by copies keeps unison
                // from raising the peak above the layer's gain.
                addAt(mix, renderTone(layer, freq, ++seed * 2654435761u), at + step * i, gain / copies);
            }
        }
    }
    // A minimum length, not an added pause; it also lets a recipe without layers give pure
    // silence.
    const double silence = recipe.value("silence", 0.0);
    if (mix.size() < silence * kSampleRate) mix.resize(static_cast<std::size_t>(silence * kSampleRate), 0.0f);
    if (mix.empty()) throw std::runtime_error("a recipe with no sound");

    Audio audio;
    audio.channels.push_back(std::move(mix));
    const double wet = recipe.value("reverb", 0.0);
    if (wet > 0) {
        const double room = recipe.value("room", 0.5);
        const double tail = 0.4 + 2.0 * room;
        // Room for the echoes to die away, 1.4 s at room 0.5. It must come before the dry copy is
        // taken, so that both buffers have the same length.
        for (auto& channel : audio.channels) channel.resize(channel.size() + static_cast<std::size_t>(tail * kSampleRate));
        const Audio dry = audio;
        Reverb(room, 0.5).apply(dry, audio, wet);
    }
    return audio;
}

}  // namespace morvi::soundgen
