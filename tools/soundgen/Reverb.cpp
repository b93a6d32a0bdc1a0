/*
 * Feeds a mono mix of the input, for each side, through eight parallel combs that build the
 * decaying tail and then four all-passes in series that thicken it. The delay lines belong to the
 * object and are not cleared by apply, so a second call goes on with the first one's tail.
 */
#include "Reverb.h"

namespace morvi::soundgen {

namespace {
constexpr int kCombTunings[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTunings[4] = {556, 441, 341, 225};
// The right side's delays are 23 samples longer, so the two tails differ and sound wide.
constexpr int kStereoSpread = 23;
}  // namespace

// Feedback runs from 0.7 to 0.98 for a roomSize of 0 to 1; it must stay below 1 or the combs would
// never die away.
Reverb::Reverb(double roomSize, double damping)
    : m_feedback(static_cast<float>(0.7 + 0.28 * roomSize)), m_damp(static_cast<float>(0.4 * damping)) {
    for (int side = 0; side < 2; ++side) {
        for (int tuning : kCombTunings) m_combs[side].push_back({std::vector<float>(tuning + side * kStereoSpread, 0.0f)});
        for (int tuning : kAllPassTunings)
            m_allPasses[side].push_back({std::vector<float>(tuning + side * kStereoSpread, 0.0f)});
    }
}

// Each input sample is read before the same index of out is written, which is what lets both be
// one buffer. The tail ends with the input's frames, so callers append silence for it.
void Reverb::apply(const Audio& in, Audio& out, double wet) {
    const std::size_t frames = in.frames();
    const int inChannels = in.channelCount();
    const float gain = static_cast<float>(wet * 0.045 / inChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        float mono = 0;
        for (int c = 0; c < inChannels; ++c) mono += in.channels[c][i];
        mono *= gain;
        float sides[2];
        for (int side = 0; side < 2; ++side) {
            float sum = 0;
            for (Comb& comb : m_combs[side]) {
                const float delayed = comb.buffer[comb.at];
                // A one-pole low-pass inside the loop: each round trip loses more treble than
                // bass.
                comb.store = delayed * (1 - m_damp) + comb.store * m_damp;
                comb.buffer[comb.at] = mono + comb.store * m_feedback;
                if (++comb.at == comb.buffer.size()) comb.at = 0;
                sum += delayed;
            }
            for (AllPass& pass : m_allPasses[side]) {
                const float delayed = pass.buffer[pass.at];
                pass.buffer[pass.at] = sum + delayed * 0.5f;
                sum = delayed - sum;
                if (++pass.at == pass.buffer.size()) pass.at = 0;
            }
            sides[side] = sum;
        }
        if (out.channelCount() == 1) {
            out.channels[0][i] += 0.5f * (sides[0] + sides[1]);
        } else {
            out.channels[0][i] += sides[0];
            out.channels[1][i] += sides[1];
        }
    }
}

}  // namespace morvi::soundgen
