#pragma once
// Sound playback for tests: no sound card, the runtime's virtual clock. A
// sound is only a length; a channel ends once the clock reaches its end, and
// the end is reported on the next pump, as on the real device. Decoding takes
// any non-empty bytes and gives a sound one millisecond long per byte, unless
// the test sets its own rule.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class FakeAudio : public AudioDevice {
public:
    // Length in ms of the sound the bytes hold, or nothing when they hold none.
    using Decoder = std::function<std::optional<double>(std::span<const std::uint8_t>)>;

    struct Playing {
        const AudioSound* sound;
        double startPosition;  // ms
        double position;       // ms
        double volume;
        std::int64_t startedAt;  // timer ms
    };

    explicit FakeAudio(Runtime& runtime, std::int32_t channels = 32);
    ~FakeAudio() override;

    std::shared_ptr<AudioSound> makeSound(double lengthMs);
    std::shared_ptr<AudioSound> decode(std::span<const std::uint8_t> bytes) override;
    void setDecoder(Decoder decoder) { m_decoder = std::move(decoder); }
    void pump() override;
    std::int32_t channelCount() const override;

    // The channels playing now, in the order they started.
    std::vector<Playing> playing() const;
    // Every play that got a channel, since the device was made.
    std::size_t playsStarted() const;
    std::size_t decodeCount() const { return m_decodeCount; }

    struct State;

private:
    std::shared_ptr<State> m_state;
    Decoder m_decoder;
    std::size_t m_decodeCount = 0;
};

}  // namespace morvi::platform
