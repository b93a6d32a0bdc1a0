#include "platform/audio/AudioDevice.h"

namespace morvi::platform {

AudioDevice::~AudioDevice() {
    if (m_runtime && m_pumpTimer != 0) m_runtime->clearTimeout(m_pumpTimer);
}

std::shared_ptr<AudioSound> AudioDevice::decodeFromFile(std::span<const std::uint8_t> bytes,
                                                        const std::filesystem::path&) {
    return decode(bytes);
}

void AudioDevice::o_pumpEveryFrame(Runtime& runtime) {
    if (m_runtime && m_pumpTimer != 0) m_runtime->clearTimeout(m_pumpTimer);
    m_runtime = &runtime;
    o_arm();
}

void AudioDevice::o_arm() {
    // A timer set from a timer callback waits for the next frame: one pump per frame.
    m_pumpTimer = m_runtime->setTimeout(0, [this] {
        m_pumpTimer = 0;
        o_arm();
        pump();
    });
}

}  // namespace morvi::platform
