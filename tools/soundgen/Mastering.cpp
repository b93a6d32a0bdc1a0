/*
 * Edits or measures a whole Audio at once and keeps no state between calls. peak and rms just read
 * the samples; normalisePeak and loudnessGain turn those readings into a gain. normalisePeak
 * applies its gain itself, while loudnessGain returns a factor of the kind applyGain takes.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace morvi::soundgen {

void Mastering::trimTail(Audio& audio, double threshold, double minimumSeconds) {
    std::size_t end = audio.frames();
    // Capped at the real length, so a sound shorter than the minimum stays whole.
    const std::size_t minimum = std::min(end, static_cast<std::size_t>(minimumSeconds * kSampleRate));
    while (end > minimum) {
        bool quiet = true;
        for (const auto& channel : audio.channels) quiet = quiet && std::abs(channel[end - 1]) < threshold;
        if (!quiet) break;
        --end;
    }
    // A little room after the last sound, for the fade-out to act on.
    end = std::min(audio.frames(), end + static_cast<std::size_t>(0.01 * kSampleRate));
    // All channels are cut to one length, which the shared index in the loop above relies on.
    for (auto& channel : audio.channels) channel.resize(end);
}

void Mastering::highPass(Audio& audio, double hz, bool loops) {
    for (auto& channel : audio.channels) {
        Biquad filter;
        filter.set(FilterType::HighPass, hz, 0.707, kSampleRate);
        // The last second runs through the filter with its output dropped, so the first sample
        // meets the filter state that the loop's end leaves. Starting from an empty state would
        // put a step at the seam. A channel shorter than a second is used whole.
        if (loops)
            for (std::size_t i = channel.size() - std::min<std::size_t>(channel.size(), kSampleRate); i < channel.size(); ++i)
                filter.process(channel[i]);
        for (float& v : channel) v = static_cast<float>(filter.process(v));
    }
}

void Mastering::fadeEdges(Audio& audio, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = audio.frames();
    const std::size_t in = std::min(frames, static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const std::size_t out = std::min(frames, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    for (auto& channel : audio.channels) {
        // The weight is 0 at the outermost sample and 0.5 halfway in. A fade of zero length skips
        // the loop and so the division.
        for (std::size_t i = 0; i < in; ++i)
            channel[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
        for (std::size_t i = 0; i < out; ++i)
            channel[frames - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));
    }
}

double Mastering::peak(const Audio& audio) {
    double highest = 0.0;
    for (const auto& channel : audio.channels)
        for (float v : channel) highest = std::max(highest, static_cast<double>(std::abs(v)));
    return highest;
}

double Mastering::rms(const Audio& audio) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& channel : audio.channels) {
        for (float v : channel) sum += static_cast<double>(v) * v;
        count += channel.size();
    }
    return count ? std::sqrt(sum / count) : 0.0;
}

void Mastering::normalisePeak(Audio& audio, double peakDb) {
    const double highest = peak(audio);
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN.
    if (highest <= 0.0) return;
    const float gain = static_cast<float>(fromDecibels(peakDb) / highest);
    for (auto& channel : audio.channels)
        for (float& v : channel) v *= gain;
}

double Mastering::loudnessGain(const Audio& audio, double rmsDb) {
    const double level = rms(audio);
    return level > 0.0 ? fromDecibels(rmsDb) / level : 1.0;
}

void Mastering::applyGain(Audio& audio, double gain, double ceilingDb) {
    const double ceiling = fromDecibels(ceilingDb);
    // With a ceiling of 1.0 the knee is 0.7: a sample of 1.0 has over = 1 and becomes 0.7 + 0.3 *
    // tanh(1), about 0.93. The curve leaves the knee with slope 1, so there is no corner there.
    const double knee = ceiling * 0.7;
    for (auto& channel : audio.channels) {
        for (float& v : channel) {
            double x = v * gain;
            const double magnitude = std::abs(x);
            if (magnitude > knee) {
                // Above the knee the level bends towards the ceiling and never passes it.
                const double over = (magnitude - knee) / (ceiling - knee);
                x = std::copysign(knee + (ceiling - knee) * std::tanh(over), x);
            }
            v = static_cast<float>(x);
        }
    }
}

}  // namespace morvi::soundgen
