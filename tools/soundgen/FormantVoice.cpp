/*
 * Turns a word's phonemes into samples in two stages. The first lays them end to end on a timeline
 * and gives each segment a target of scaled formants and levels. The second walks that timeline
 * sample by sample, blends each target from the one before, and drives the resonators with glottal
 * pulses and noise. Frication and bursts join after the resonators. All synthesis state is local
 * to the call, so words don't affect each other, and the only thing shared is the constant phoneme
 * table.
 */
#include "FormantVoice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Audio.h"
#include "Dsp.h"

namespace morvi::soundgen {

namespace {

// Rendering only tests for Sonorant, which lends its formants to others, and Plosive, which
// triggers a burst. The other three kinds are treated alike and differ only through the levels in
// their table rows.
enum class Kind { Sonorant, Plosive, Fricative, Aspiration, Silence };

// One table row, before the word's scale and the phoneme's gain are applied. Formants of zero mean
// the row has no mouth shape of its own and must borrow one.
struct Phone {
    const char* symbol;
    Kind kind;
    double formants[4];
    double bandwidths[4];
    // For a plosive this is the murmur during the closure, and any value above zero also selects
    // the shorter burst decay.
    double voice;       // voicing amplitude
    double aspiration;  // noise through the formants
    double frication;   // noise beside them, at fricationHz
    double fricationHz;
    double burstHz;     // plosives: the release burst
    double burst;
};

// Formants of a young adult speaker; a word's formantScale lifts them.
const Phone kPhones[] = {
    {"a", Kind::Sonorant, {750, 1220, 2600, 3500}, {90, 110, 160, 250}, 1.0, 0, 0, 0, 0, 0},
    {"aw", Kind::Sonorant, {620, 920, 2500, 3400}, {90, 100, 150, 250}, 1.0, 0, 0, 0, 0, 0},
    {"o", Kind::Sonorant, {500, 860, 2500, 3400}, {80, 100, 150, 250}, 1.0, 0, 0, 0, 0, 0},
    {"u", Kind::Sonorant, {330, 900, 2300, 3300}, {100, 110, 150, 250}, 1.0, 0, 0, 0, 0, 0},
    {"uh", Kind::Sonorant, {460, 1080, 2350, 3400}, {80, 100, 150, 250}, 1.0, 0, 0, 0, 0, 0},
    {"ax", Kind::Sonorant, {540, 1450, 2500, 3500}, {90, 110, 160, 250}, 0.9, 0, 0, 0, 0, 0},
    {"e", Kind::Sonorant, {520, 1900, 2600, 3500}, {80, 100, 160, 250}, 1.0, 0, 0, 0, 0, 0},
    {"i", Kind::Sonorant, {300, 2300, 3000, 3700}, {90, 110, 150, 250}, 0.9, 0, 0, 0, 0, 0},
    {"er", Kind::Sonorant, {480, 1350, 1700, 3300}, {90, 100, 120, 250}, 1.0, 0, 0, 0, 0, 0},
    {"r", Kind::Sonorant, {350, 1100, 1500, 3300}, {90, 110, 130, 250}, 0.75, 0, 0, 0, 0, 0},
    {"l", Kind::Sonorant, {360, 1050, 2700, 3400}, {90, 120, 200, 250}, 0.7, 0, 0, 0, 0, 0},
    {"m", Kind::Sonorant, {270, 1000, 2200, 3300}, {200, 300, 400, 400}, 0.45, 0, 0, 0, 0, 0},
    {"n", Kind::Sonorant, {270, 1500, 2500, 3300}, {200, 300, 400, 400}, 0.45, 0, 0, 0, 0, 0},
    {"s", Kind::Fricative, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0, 0.0, 1.8, 6200, 0, 0},
    {"sh", Kind::Fricative, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0, 0.05, 1.6, 3000, 0, 0},
    {"f", Kind::Fricative, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0, 0.1, 0.35, 5000, 0, 0},
    {"h", Kind::Aspiration, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0, 1.0, 0, 0, 0, 0},
    {"g", Kind::Plosive, {250, 1800, 2100, 3300}, {100, 120, 150, 250}, 0.08, 0, 0, 0, 2100, 0.6},
    {"k", Kind::Plosive, {250, 1800, 2100, 3300}, {100, 120, 150, 250}, 0.0, 0, 0, 0, 2300, 0.8},
    {"d", Kind::Plosive, {250, 1700, 2600, 3300}, {100, 120, 150, 250}, 0.08, 0, 0, 0, 4000, 0.5},
    {"t", Kind::Plosive, {250, 1700, 2600, 3300}, {100, 120, 150, 250}, 0.0, 0, 0, 0, 4500, 0.8},
    {"b", Kind::Plosive, {250, 800, 2200, 3300}, {100, 120, 150, 250}, 0.08, 0, 0, 0, 1100, 0.4},
    {"p", Kind::Plosive, {250, 800, 2200, 3300}, {100, 120, 150, 250}, 0.0, 0, 0, 0, 1200, 0.6},
    {"_", Kind::Silence, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0, 0, 0, 0, 0, 0},
};

// The result points into the constant table, so segments can keep it. An unknown symbol gives
// null, which callers must check.
const Phone* findPhone(const std::string& symbol) {
    for (const Phone& phone : kPhones)
        if (symbol == phone.symbol) return &phone;
    return nullptr;
}

// A segment's own copy of the row's values, so that scaling, gain and borrowing leave the shared
// table untouched.
struct Target {
    double formants[4];
    double bandwidths[4];
    double voice, aspiration, frication, fricationHz;
};

// Covers the times from start up to but not including end; each segment starts exactly where the
// previous one ended.
struct Segment {
    double start, end;
    const Phone* phone;
    Target target;
};

// Callers pass ratios well outside 0..1 and rely on the clamp to hold the ends. The slope is zero
// at both ends, so a blend starts and stops without a corner: 0.25 gives about 0.16, 0.5 gives
// 0.5.
double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

double lerp(double a, double b, double x) { return a + (b - a) * x; }

// Pitch at a time: the contour's points joined by eased curves in log pitch.
double pitchAt(const std::vector<std::pair<double, double>>& contour, double t) {
    // Without a contour the voice stays on one pitch. Times before the first point or after the
    // last hold that point's pitch.
    if (contour.empty()) return 220.0;
    if (t <= contour.front().first) return contour.front().second;
    for (std::size_t i = 1; i < contour.size(); ++i) {
        if (t <= contour[i].first) {
            const auto& [t0, f0] = contour[i - 1];
            const auto& [t1, f1] = contour[i];
            // Here t is already past t0 and no later than t1, so points must be in time order. The
            // lower limit on the divisor only matters for points less than a microsecond apart.
            const double x = smooth((t - t0) / std::max(1e-6, t1 - t0));
            // The logarithm needs pitches above zero. Halfway from 200 to 400 Hz this gives about
            // 283 Hz, half an octave up, rather than 300.
            return std::exp(lerp(std::log(f0), std::log(f1), x));
        }
    }
    return contour.back().second;
}

// Glottal flow of one period (Rosenberg): opens over 42 %, closes over 12 % (a pressed, bright, shouting voice).
double glottalFlow(double phase) {
    // The pieces meet without a step: the flow reaches 1 at phase 0.42, is back to 0 at 0.54, and
    // stays closed for the remaining 46 % of the period.
    constexpr double kOpen = 0.42, kClose = 0.12;
    if (phase < kOpen) return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / kOpen));
    if (phase < kOpen + kClose) return std::cos(0.5 * std::numbers::pi * (phase - kOpen) / kClose);
    return 0.0;
}

}  // namespace

// Lets a caller reject a symbol beforehand, since rendering drops unknown ones without an error.
bool FormantVoice::knows(const std::string& symbol) { return findPhone(symbol) != nullptr; }

std::vector<float> FormantVoice::render(const WordRecipe& word) {
    // The timeline, with every segment's target; noise segments borrow the
    // formants of their neighbours, as the mouth is already shaping them.
    std::vector<Segment> segments;
    double clock = 0.0;
    for (const Phoneme& phoneme : word.phonemes) {
        const Phone* phone = findPhone(phoneme.symbol);
        // A skipped phoneme doesn't advance the clock, so the next one closes the gap and the word
        // gets shorter.
        if (!phone) continue;
        Segment segment{clock, clock + phoneme.seconds, phone, {}};
        Target& target = segment.target;
        std::copy(std::begin(phone->formants), std::end(phone->formants), target.formants);
        std::copy(std::begin(phone->bandwidths), std::end(phone->bandwidths), target.bandwidths);
        // Only the frequencies scale; the bandwidths stay as in the table. Rows with zero formants
        // remain zero here and are filled in below.
        for (double& f : target.formants) f *= word.formantScale;
        target.voice = phone->voice * phoneme.gain;
        target.aspiration = phone->aspiration * phoneme.gain;
        target.frication = phone->frication * phoneme.gain;
        // The square root moves the noise less than the formants: a scale of 1.21 lifts them by 21
        // % but the noise of "s" by 10 %, from 6200 to 6820 Hz.
        target.fricationHz = phone->fricationHz * std::sqrt(word.formantScale);
        segments.push_back(segment);
        clock += phoneme.seconds;
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Kind kind = segments[i].phone->kind;
        // Plosives keep their own closure formants, so only the remaining kinds borrow.
        if (kind == Kind::Sonorant || kind == Kind::Plosive) continue;
        const Segment* source = nullptr;
        // The following sonorant is preferred, so the "h" before an "a" already sounds through the
        // shape of that "a". The backward search runs only when nothing follows.
        for (std::size_t j = i + 1; j < segments.size() && !source; ++j)
            if (segments[j].phone->kind == Kind::Sonorant) source = &segments[j];
        // The test comes before the decrement, so the unsigned index visits i - 1 down to 0 and
        // stops without wrapping.
        for (std::size_t j = i; j-- > 0 && !source;)
            if (segments[j].phone->kind == Kind::Sonorant) source = &segments[j];
        if (!source) continue;
        std::copy(std::begin(source->target.formants), std::end(source->target.formants), segments[i].target.formants);
        std::copy(std::begin(source->target.bandwidths), std::end(source->target.bandwidths),
                  segments[i].target.bandwidths);
    }
    if (segments.empty()) return {};
    for (Segment& segment : segments)
        for (double& f : segment.target.formants)
            if (f <= 0) f = 500;  // a segment with no sonorant anywhere

    // The extra 40 ms hold the ringing of the resonators and the burst of a final plosive; the
    // voice and breath sources are already faded to zero by then.
    const double total = clock + 0.04;
    const std::size_t frames = static_cast<std::size_t>(total * kSampleRate);
    std::vector<float> out(frames, 0.0f);

    // Separate generators keep the pitch jitter, drawn every 16 samples, from shifting the noise
    // sequence, drawn every sample.
    Rng noise(word.seed * 7919u + 13u);
    Rng jitter(word.seed * 104729u + 7u);
    Resonator cascade[4];
    Resonator presence;
    presence.set(4300 * word.formantScale, 400, kSampleRate);
    Biquad fricationFilter;
    Biquad burstFilter;
    double phase = 0.0, previousFlow = 0.0, jitterValue = 0.0, previousVoiced = 0.0;
    std::size_t segmentIndex = 0;
    // A release burst after a plosive's closure: when it began, its filter and level.
    std::optional<double> burstStart;
    double burstLevel = 0.0;
    bool burstVoiced = false;
    bool finalRelease = false;

    for (std::size_t n = 0; n < frames; ++n) {
        const double t = n * kSampleTime;
        // A loop rather than a single test, because segments shorter than a sample may all end at
        // once. The last segment is never left, so its burst is started separately below.
        while (segmentIndex + 1 < segments.size() && t >= segments[segmentIndex].end) {
            const Phone* ended = segments[segmentIndex].phone;
            if (ended->kind == Kind::Plosive) {
                burstStart = segments[segmentIndex].end;
                burstLevel = ended->burst;
                burstVoiced = ended->voice > 0;
                burstFilter.set(FilterType::BandPass, ended->burstHz * std::sqrt(word.formantScale), 1.3, kSampleRate);
            }
            ++segmentIndex;
        }
        const Segment& current = segments[segmentIndex];
        const bool pastEnd = t >= current.end;
        // The condition holds through the whole tail, so the flag is what keeps the burst from
        // being started again.
        if (pastEnd && current.phone->kind == Kind::Plosive && !finalRelease) {
            // A word that ends on a plosive releases it too.
            finalRelease = true;
            burstStart = current.end;
            burstLevel = current.phone->burst;
            burstVoiced = current.phone->voice > 0;
            burstFilter.set(FilterType::BandPass, current.phone->burstHz * std::sqrt(word.formantScale), 1.3,
                            kSampleRate);
        }

        // Blend from the previous target: formants glide, levels move faster.
        Target now = current.target;
        // Each blend starts from the previous target, not from the values last reached. That is
        // free of jumps only because a blend is finished by the middle of its segment.
        if (segmentIndex > 0) {
            const Segment& before = segments[segmentIndex - 1];
            const double into = t - current.start;
            // For a 60 ms segment after one of 100 ms the limits are 45, 30 and 60 ms, so the
            // formants take 30 ms, while the levels take 12.
            const double shapeTime =
                std::min({0.045, 0.5 * (current.end - current.start), 0.6 * (before.end - before.start)});
            const double levelTime = std::min(0.012, 0.5 * (current.end - current.start));
            const double shape = smooth(into / shapeTime);
            const double level = smooth(into / levelTime);
            for (int k = 0; k < 4; ++k) {
                now.formants[k] = lerp(before.target.formants[k], current.target.formants[k], shape);
                now.bandwidths[k] = lerp(before.target.bandwidths[k], current.target.bandwidths[k], shape);
            }
            now.voice = lerp(before.target.voice, current.target.voice, level);
            now.aspiration = lerp(before.target.aspiration, current.target.aspiration, level);
            now.frication = lerp(before.target.frication, current.target.frication, level);
            // A fading fricative keeps its own noise colour; a vowel has none.
            if (now.fricationHz <= 0) now.fricationHz = before.target.fricationHz;
        }
        // The word fades in over 8 ms and out over the last 25 ms of sound.
        const double edge = smooth(t / 0.008) * smooth((clock - t) / 0.025);
        // Filter settings change every 16 samples, about 0.36 ms, which saves work and is still
        // fine enough for the glides. The first sample qualifies, so the cascade is set before it
        // is used.
        if ((n & 15) == 0) {
            for (int k = 0; k < 4; ++k) cascade[k].set(now.formants[k], now.bandwidths[k], kSampleRate);
            if (now.frication > 0) fricationFilter.set(FilterType::BandPass, now.fricationHz, 1.6, kSampleRate);
            // A slow running average of random values, so the pitch wanders instead of buzzing.
            // Its speed depends on the 16-sample interval above.
            jitterValue = 0.995 * jitterValue + 0.005 * jitter.bipolar();
        }

        double f0 = pitchAt(word.pitch, t);
        // Vibrato eases in over the first 150 ms. At the default depth a 220 Hz voice swings by
        // 3.3 Hz either way.
        f0 *= 1.0 + word.vibrato * sineOfPhase(5.6 * t) * smooth(t / 0.15) + 0.04 * jitterValue;
        const double step = f0 * kSampleTime;
        phase += step;
        // One subtraction is enough because a step is far below a whole period at voice pitches.
        if (phase >= 1.0) phase -= 1.0;
        const double flow = glottalFlow(phase);
        // Dividing by the step gives the slope per period rather than per sample, so the pulse
        // strength doesn't depend on pitch. The pitch must therefore never be zero.
        const double pulse = (flow - previousFlow) / step * 0.08;  // the radiated flow derivative
        previousFlow = flow;

        const double white = noise.bipolar();
        double source = now.voice * edge * pulse;
        // Breath passes fully while the glottis is open and at 30 % while it is closed, so the
        // noise pulses with the voice.
        source += now.voice * edge * word.breath * white * (flow > 0 ? 1.0 : 0.3);
        source += now.aspiration * edge * 0.35 * white;
        double voiced = source;
        // The resonators run in series, each filtering the previous one's output.
        for (Resonator& r : cascade) voiced = r.process(voiced);
        voiced = 0.7 * voiced + 0.3 * presence.process(voiced);
        // A gentle lift of the upper formants: a clearer, brighter announcer.
        const double emphasised = voiced + 3.0 * (voiced - previousVoiced);
        previousVoiced = voiced;

        double sample = emphasised;
        // Added after the cascade, so hiss keeps its own colour instead of taking on the vowel's
        // formants.
        sample += fricationFilter.process(white) * now.frication * edge * 0.5;
        if (burstStart && t >= *burstStart) {
            const double age = t - *burstStart;
            const double decay = burstVoiced ? 0.004 : 0.007;
            // The burst rises over 0.8 ms to avoid a click. It doesn't use the word's fade, which
            // is zero by the time a final plosive is released.
            const double b = burstLevel * std::exp(-age / decay) * smooth(age / 0.0008);
            sample += burstFilter.process(white) * b * 0.45;
            // By 40 ms even the slower decay has fallen to about 0.3 %, so stopping here isn't
            // heard.
            if (age > 0.04) burstStart.reset();
        }
        out[n] = static_cast<float>(sample);
    }
    return out;
}

}  // namespace morvi::soundgen
