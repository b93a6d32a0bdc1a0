#pragma once
// Sound playback over SDL2_mixer. Without a usable audio device the game runs
// silent on SDL's dummy driver (and says so once in the debug output); only
// when even that fails does decoding give nothing. One device at a time.
// Long MP3s (the soundtracks) are checked and measured at load and then
// decoded as they play, on the audio thread, from their file (or the bytes
// they keep when they have none); the rest decode at load.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class SdlAudio : public AudioDevice {
public:
    static constexpr std::int32_t CHANNELS = 32;

    // The runtime must outlive the device.
    explicit SdlAudio(Runtime& runtime);
    ~SdlAudio() override;

    std::shared_ptr<AudioSound> decode(std::span<const std::uint8_t> bytes) override;
    std::shared_ptr<AudioSound> decodeFromFile(std::span<const std::uint8_t> bytes,
                                               const std::filesystem::path& file) override;
    void pump() override;
    std::int32_t channelCount() const override;
    // True when no audio device (not even the silent one) could be opened.
    bool unavailable() const;

    struct Mixer;

private:
    std::shared_ptr<Mixer> m_mixer;
};

}  // namespace morvi::platform
