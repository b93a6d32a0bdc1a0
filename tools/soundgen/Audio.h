#pragma once
// A rendered sound: one vector of samples per channel, -1..1, 44.1 kHz.

#include <cstddef>
#include <vector>

namespace morvi::soundgen {

constexpr int kSampleRate = 44100;
constexpr double kSampleTime = 1.0 / kSampleRate;

struct Audio {
    std::vector<std::vector<float>> channels;

    Audio() = default;
    Audio(int channelCount, std::size_t frames) : channels(channelCount, std::vector<float>(frames, 0.0f)) {}
    std::size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    int channelCount() const { return static_cast<int>(channels.size()); }
};

}  // namespace morvi::soundgen
