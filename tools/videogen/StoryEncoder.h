#pragma once
// Writes the story video: H.264 pictures (libx264) and AAC sound in MP4. The
// sound is given whole up front; it is written in step with the pictures so
// the file interleaves them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"

namespace videogen {

class StoryEncoder {
public:
    static constexpr int SAMPLE_RATE = 44100;

    StoryEncoder();
    ~StoryEncoder();
    StoryEncoder(const StoryEncoder&) = delete;
    StoryEncoder& operator=(const StoryEncoder&) = delete;

    // Stereo samples, interleaved, -1 to 1, at SAMPLE_RATE.
    bool open(const std::filesystem::path& file, int width, int height, int fps, std::vector<float> sound,
              std::string& error);
    // RGBA of the opened size; alpha is ignored.
    bool addFrame(const morvi::platform::Picture& picture, std::string& error);
    // The rest of the sound, the encoders' tails, the file's index.
    bool finish(std::string& error);

private:
    struct Av;
    bool o_writeAudioUpTo(std::int64_t sample, std::string& error);
    std::unique_ptr<Av> m_av;
};

}  // namespace videogen
