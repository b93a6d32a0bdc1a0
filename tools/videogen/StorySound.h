#pragma once
// The story's sound: one of the game's soundtracks under its effects, each
// decoded from the MP3 files soundgen wrote and mixed into one stereo track.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace videogen {

class StorySound {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit StorySound(double seconds);

    // From the start, faded in and out over the given seconds.
    bool addMusic(const std::filesystem::path& file, double gain, double fadeIn, double fadeOut, std::string& error);
    bool addEffect(const std::filesystem::path& file, double atSeconds, double gain, std::string& error);
    // Interleaved stereo, softly limited to -1..1.
    std::vector<float> mix() const;

private:
    static bool o_decode(const std::filesystem::path& file, std::vector<float>& out, std::string& error);
    std::vector<float> m_mix;
};

}  // namespace videogen
