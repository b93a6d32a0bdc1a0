#pragma once
// Sound playback: decodes sounds from their file bytes and plays them on a
// fixed set of channels. The ends of channels are collected as they happen and
// handed to the game by pump(), which the device runs once per frame through
// the runtime's timers, so game code only ever runs on the main thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/audio/AudioSound.h"
#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class AudioDevice {
public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Null when the bytes are no sound this device can decode. It may be
    // called on a worker thread (a window's loading), beside the game's.
    virtual std::shared_ptr<AudioSound> decode(std::span<const std::uint8_t> bytes) = 0;
    // The same for bytes read from `file`: a device may play a long sound
    // from the file as it goes instead of keeping its bytes.
    virtual std::shared_ptr<AudioSound> decodeFromFile(std::span<const std::uint8_t> bytes,
                                                       const std::filesystem::path& file);
    // Reports the ends of channels that have finished since the last pump.
    virtual void pump() = 0;
    virtual std::int32_t channelCount() const = 0;

protected:
    AudioDevice() = default;
    // Runs pump() on every frame of the runtime from the next one on; the
    // runtime must outlive the device.
    void o_pumpEveryFrame(Runtime& runtime);

private:
    void o_arm();

    Runtime* m_runtime = nullptr;
    TimerId m_pumpTimer = 0;
};

}  // namespace morvi::platform
