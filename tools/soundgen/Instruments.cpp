/*
 * Builds a single note or drum hit as a buffer of mono samples, with the generator chosen by name.
 * Each generator runs one loop that takes an oscillator or seeded noise, filters it in some cases,
 * and multiplies it by velocity and an envelope made from the shared attack and release curves.
 * Oscillator phases are counted in cycles and advanced by frequency times sample time, which lets
 * pitch change without clicks. Pitched notes come out longer than the requested duration, because
 * their release is added after it.
 */
#include "Instruments.h"

#include <cmath>
#include <stdexcept>

#include "Audio.h"
#include "Dsp.h"

namespace morvi::soundgen {

namespace {

// The extra sample makes up for truncation and keeps the buffer from being empty: 0.25 s gives
// 11026 samples. The length must not be negative.
std::vector<float> buffer(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate) + 1); }

// Rises along half a cosine, reaching 0.5 at half the attack time, so a sound starts without a
// click. An attack of zero never reaches the division.
double attackCurve(double t, double attack) {
    return t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
}

// Level after the key is let go: a quick squared fall to silence.
double releaseCurve(double t, double held, double release) {
    // With 1 s held and a release of 0.1 s, the level at 1.05 s is 0.25. The check on r matters,
    // because squaring a negative value would make the sound rise again.
    if (t <= held) return 1.0;
    const double r = 1.0 - (t - held) / release;
    return r > 0 ? r * r : 0.0;
}

// Two-operator FM: a struck, bell-like or wooden tone.
std::vector<float> fmNote(double f, double seconds, double velocity, double ratio, double index, double indexDecay,
                          double decay, double release) {
    const double held = seconds;
    auto out = buffer(held + release);
    double phase = 0, modPhase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The modulation fades on its own, usually faster, time constant, so a note starts bright
        // and settles towards a plain sine.
        const double i = index * std::exp(-t / indexDecay);
        modPhase += f * ratio * kSampleTime;
        // Only the fraction of the cycle is kept, which leaves the sine unchanged and keeps
        // precision over long notes.
        modPhase -= std::floor(modPhase);
        phase += f * kSampleTime;
        phase -= std::floor(phase);
        // The index is in radians while phases are in cycles, hence the division: an index of 1.4
        // shifts the phase by up to 0.22 cycles.
        const double v = sineOfPhase(phase + i * sineOfPhase(modPhase) / kTwoPi);
        // The decay runs from the strike whether or not the note is held. With the marimba's 0.28
        // s, under 3 % is left after one second.
        out[n] = static_cast<float>(v * velocity * attackCurve(t, 0.002) * std::exp(-t / decay) *
                                    releaseCurve(t, held, release));
    }
    return out;
}

std::vector<float> pad(double f, double seconds, double velocity, unsigned seed) {
    // The curves multiply, so a note held for less than 0.35 s starts to fall before its attack is
    // complete and never reaches full level.
    const double attack = 0.35, release = 0.9;
    auto out = buffer(seconds + release);
    // Different starting points keep the three oscillators from lining up in one hard peak at the
    // start.
    double phases[3] = {0.0, 0.31, 0.67};
    // Small offsets make the copies beat slowly: at 200 Hz the outer two lie about 0.9 Hz above
    // and 1 Hz below the middle one.
    const double detune[3] = {1.0, 1.0045, 0.9952};
    Biquad lp;
    // The cutoff follows the pitch at five times its frequency until the cap takes over at 300 Hz,
    // so high notes don't turn shrill.
    lp.set(FilterType::LowPass, std::min(1500.0, f * 5.0), 0.6, kSampleRate);
    Rng rng(seed);
    // The seed only sets where the swell begins, so pads with different seeds needn't rise and
    // fall together.
    const double lfoPhase = rng.uniform();
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double dt = f * detune[k] * kSampleTime;
            // Both waves read the same phase before it advances, so they stay locked together as
            // one blended tone.
            v += oscillate(Wave::Saw, phases[k], dt) * 0.5 + oscillate(Wave::Triangle, phases[k], dt) * 0.5;
            phases[k] += dt;
            phases[k] -= std::floor(phases[k]);
        }
        v = lp.process(v / 3.0);
        // Moves the level between 0.7 and 1.0, once in about 3.3 s.
        const double swell = 0.85 + 0.15 * sineOfPhase(0.3 * t + lfoPhase);
        out[n] = static_cast<float>(v * velocity * swell * attackCurve(t, attack) * releaseCurve(t, seconds, release));
    }
    return out;
}

std::vector<float> bass(double f, double seconds, double velocity) {
    const double release = 0.06;
    auto out = buffer(seconds + release);
    double phase = 0;
    Biquad lp;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The cutoff closes from 1180 Hz towards 280 Hz, giving the note a bright front. Updating
        // every eighth sample saves work, and sample 0 is included, so the filter is set before
        // its first use.
        if ((n & 7) == 0) lp.set(FilterType::LowPass, 280 + 900 * std::exp(-t / 0.07), 0.9, kSampleRate);
        const double dt = f * kSampleTime;
        const double body = sineOfPhase(phase);
        const double edge = lp.process(oscillate(Wave::Saw, phase, dt));
        phase += dt;
        phase -= std::floor(phase);
        // After the attack the level sinks towards 65 % and stays there until the release, unlike
        // the struck sounds, which die away while held.
        const double env = attackCurve(t, 0.004) * (0.65 + 0.35 * std::exp(-t / 0.15)) * releaseCurve(t, seconds, release);
        // The sine bypasses the filter, so the fundamental stays full as the saw grows darker.
        out[n] = static_cast<float>((0.75 * body + 0.45 * edge) * velocity * env);
    }
    return out;
}

// A breathy, rounded whistle: the lead voice.
std::vector<float> whistle(double f, double seconds, double velocity, unsigned seed, double brightness) {
    const double release = 0.09;
    auto out = buffer(seconds + release);
    double phase = 0;
    Rng rng(seed);
    Biquad breath;
    // The breath noise is centred an octave above the note, so it follows the melody.
    breath.set(FilterType::BandPass, f * 2.0, 2.0, kSampleRate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // Notes stay straight for 180 ms, and the vibrato is full at 430 ms. The lower clamp keeps
        // it from running inverted before then. At 1000 Hz it reaches 3.5 Hz either way.
        const double vibrato = 0.0035 * sineOfPhase(5.2 * t) * std::min(1.0, std::max(0.0, (t - 0.18) / 0.25));
        const double dt = f * (1.0 + vibrato) * kSampleTime;
        phase += dt;
        phase -= std::floor(phase);
        // The overtones are whole multiples of the wrapped phase, so they pass the wrap without a
        // jump. Brightness 0.4 gives them levels of 0.1 and 0.04.
        double v = sineOfPhase(phase) + brightness * 0.25 * sineOfPhase(2 * phase) +
                   brightness * 0.1 * sineOfPhase(3 * phase);
        v += breath.process(rng.bipolar()) * 0.12;
        const double env = attackCurve(t, 0.03) * (0.8 + 0.2 * std::exp(-t / 0.12)) * releaseCurve(t, seconds, release);
        out[n] = static_cast<float>(v * velocity * env);
    }
    return out;
}

// A bright plucked synth string: saw through a closing low-pass.
std::vector<float> pluck(double f, double seconds, double velocity) {
    const double release = 0.08;
    auto out = buffer(seconds + release);
    double phase = 0;
    Biquad lp, lp2;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        if ((n & 7) == 0) {
            // The cutoff never drops below one and a half times the pitch, so the fundamental
            // survives: at 440 Hz it closes from 4660 towards 660 Hz.
            const double c = f * 1.5 + 4000 * std::exp(-t / 0.06);
            lp.set(FilterType::LowPass, c, 0.8, kSampleRate);
            lp2.set(FilterType::LowPass, c, 0.6, kSampleRate);
        }
        const double dt = f * kSampleTime;
        // Two filters in series cut more steeply than one. Each needs its own object because a
        // filter carries state from sample to sample.
        double v = lp2.process(lp.process(oscillate(Wave::Saw, phase, dt)));
        phase += dt;
        phase -= std::floor(phase);
        out[n] = static_cast<float>(v * velocity * attackCurve(t, 0.002) * std::exp(-t / 0.4) *
                                    releaseCurve(t, seconds, release));
    }
    return out;
}

// -- drums ---------------------------------------------------------------

std::vector<float> kick(double velocity) {
    auto out = buffer(0.35);
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The pitch drops from 158 Hz towards 48 Hz within a few hundredths of a second, which
        // makes the thump.
        const double f = 48 + 110 * std::exp(-t / 0.03);
        // The phase isn't wrapped here, as the whole sound runs through only about 20 cycles.
        phase += f * kSampleTime;
        // The release starts at 0.3 s and lasts 0.05 s, so it reaches zero just as the buffer
        // ends. Change the buffer length and these times together.
        const double env = attackCurve(t, 0.001) * std::exp(-t / 0.11) * releaseCurve(t, 0.3, 0.05);
        out[n] = static_cast<float>(sineOfPhase(phase) * env * velocity);
    }
    return out;
}

std::vector<float> snare(double velocity, unsigned seed) {
    auto out = buffer(0.25);
    Rng rng(seed);
    Biquad bp, hp;
    bp.set(FilterType::BandPass, 2200, 0.7, kSampleRate);
    hp.set(FilterType::HighPass, 900, 0.7, kSampleRate);
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The drum's tone slides from 225 Hz towards 185 Hz under the noise.
        phase += (185 + 40 * std::exp(-t / 0.02)) * kSampleTime;
        const double tone = sineOfPhase(phase) * std::exp(-t / 0.04) * 0.6;
        // The high-pass takes the remaining lows out of the noise, leaving that range to the tone.
        const double noise = hp.process(bp.process(rng.bipolar())) * std::exp(-t / 0.06) * 1.6;
        const double env = attackCurve(t, 0.001) * releaseCurve(t, 0.2, 0.05);
        out[n] = static_cast<float>((tone + noise) * env * velocity);
    }
    return out;
}

std::vector<float> clap(double velocity, unsigned seed) {
    auto out = buffer(0.25);
    Rng rng(seed);
    Biquad bp;
    bp.set(FilterType::BandPass, 1400, 1.2, kSampleRate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // Three quick slaps and a tail.
        double env = 0;
        // The largest level is taken rather than the sum, so overlapping slaps don't pile up. When
        // the second begins at 11 ms the first is down to about 0.16, which keeps them distinct.
        for (double start : {0.0, 0.011, 0.022}) if (t >= start) env = std::max(env, std::exp(-(t - start) / 0.006));
        // The tail starts at 0.7 while the last slap has sunk to about 0.26, so it is heard as one
        // more, softer hit that rings on.
        if (t >= 0.03) env = std::max(env, 0.7 * std::exp(-(t - 0.03) / 0.07));
        env *= attackCurve(t, 0.0008) * releaseCurve(t, 0.2, 0.05);
        out[n] = static_cast<float>(bp.process(rng.bipolar()) * env * velocity * 2.0);
    }
    return out;
}

// Decay sets whether the hat sounds closed or open. The length must be more than 0.02 s, since the
// last 20 ms are the fade.
std::vector<float> hat(double velocity, unsigned seed, double decay, double length) {
    auto out = buffer(length);
    Rng rng(seed);
    Biquad hp, hp2;
    hp.set(FilterType::HighPass, 7500, 0.7, kSampleRate);
    hp2.set(FilterType::HighPass, 7500, 0.7, kSampleRate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        const double env = attackCurve(t, 0.0008) * std::exp(-t / decay) * releaseCurve(t, length - 0.02, 0.02);
        out[n] = static_cast<float>(hp2.process(hp.process(rng.bipolar())) * env * velocity);
    }
    return out;
}

std::vector<float> shaker(double velocity, unsigned seed) {
    auto out = buffer(0.09);
    Rng rng(seed);
    Biquad bp;
    bp.set(FilterType::BandPass, 6500, 1.0, kSampleRate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // Squared below, this gives a soft swell that peaks at 42.5 ms instead of a strike. The
        // limit of 1 keeps the last 5 ms silent, where the sine would otherwise turn negative and
        // its square rise again.
        const double env = std::sin(std::numbers::pi * std::min(1.0, t / 0.085));
        out[n] = static_cast<float>(bp.process(rng.bipolar()) * env * env * velocity);
    }
    return out;
}

// A rising blip: a bubble popping up through the water.
std::vector<float> bubble(double velocity, unsigned seed) {
    Rng rng(seed);
    // The base pitch comes from the seed, so a run of bubbles with varied seeds doesn't repeat one
    // note.
    const double base = 500 + 500 * rng.uniform();
    auto out = buffer(0.09);
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The pitch climbs steadily to 1.72 times its base over the 90 ms.
        phase += base * (1.0 + 8.0 * t) * kSampleTime;
        const double env = attackCurve(t, 0.002) * std::exp(-t / 0.025) * releaseCurve(t, 0.07, 0.02);
        out[n] = static_cast<float>(sineOfPhase(phase) * env * velocity);
    }
    return out;
}

// A hollow wood block / conga-like tone.
std::vector<float> wood(double velocity, double f) {
    auto out = buffer(0.2);
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = n * kSampleTime;
        // The strike starts 30 % sharp and settles with a 10 ms time constant: a block tuned to
        // 820 Hz begins at 1066.
        phase += f * (1.0 + 0.3 * std::exp(-t / 0.01)) * kSampleTime;
        const double env = attackCurve(t, 0.0008) * std::exp(-t / 0.045) * releaseCurve(t, 0.17, 0.03);
        out[n] = static_cast<float>(sineOfPhase(phase) * env * velocity);
    }
    return out;
}

}  // namespace

// These names must match the ones handled by drum(), which throws for any other.
bool Instruments::isDrum(const std::string& name) {
    return name == "kick" || name == "snare" || name == "clap" || name == "hat" || name == "openhat" ||
           name == "shaker" || name == "bubble" || name == "wood" || name == "conga";
}

// The seed only matters to sounds with noise or a random pitch; kick, wood and conga ignore it and
// repeat exactly.
std::vector<float> Instruments::drum(const std::string& drum, double velocity, unsigned seed) {
    if (drum == "kick") return kick(velocity);
    if (drum == "snare") return snare(velocity, seed);
    if (drum == "clap") return clap(velocity, seed);
    // Both hats share one generator: the closed one decays in 25 ms and is cut at 80, the open one
    // rings with 120 ms for up to 300.
    if (drum == "hat") return hat(velocity, seed, 0.025, 0.08);
    if (drum == "openhat") return hat(velocity, seed, 0.12, 0.3);
    if (drum == "shaker") return shaker(velocity, seed);
    if (drum == "bubble") return bubble(velocity, seed);
    if (drum == "wood") return wood(velocity, 820);
    if (drum == "conga") return wood(velocity, 260);
    throw std::runtime_error("unknown drum " + drum);
}

// The frequency must be above zero and the duration not negative. The result exceeds the duration
// by the instrument's release, from 0.05 s for the marimba to 0.9 s for the pad.
std::vector<float> Instruments::note(const std::string& instrument, double f, double seconds, double velocity,
                                     unsigned seed) {
    // The numbers after velocity are modulator ratio, index, index decay, level decay and release.
    // Whole ratios such as 4 or 2 keep the overtones in tune with the note, while 6.9 and 3.5 put
    // them off the harmonic series for a metallic ring.
    if (instrument == "marimba") return fmNote(f, seconds, velocity, 4.0, 1.4, 0.02, 0.28, 0.05);
    if (instrument == "kalimba") return fmNote(f, seconds, velocity, 6.9, 1.0, 0.012, 0.45, 0.06);
    if (instrument == "bell") return fmNote(f, seconds, velocity, 3.5, 2.2, 0.25, 0.9, 0.12);
    if (instrument == "steel") return fmNote(f, seconds, velocity, 2.0, 1.6, 0.08, 0.5, 0.08);
    if (instrument == "epiano") return fmNote(f, seconds, velocity, 1.0, 1.8, 0.3, 1.2, 0.15);
    if (instrument == "pad") return pad(f, seconds, velocity, seed);
    if (instrument == "bass") return bass(f, seconds, velocity);
    // Whistle and flute differ only in brightness, which is the strength of the two overtones.
    if (instrument == "whistle") return whistle(f, seconds, velocity, seed, 0.4);
    if (instrument == "flute") return whistle(f, seconds, velocity, seed, 1.0);
    if (instrument == "pluck") return pluck(f, seconds, velocity);
    throw std::runtime_error("unknown instrument " + instrument);
}

}  // namespace morvi::soundgen
