#include "loaders/sound/SoundLoaderEmbeded.h"

#include "platform/debug/debugLog.h"

#include <unordered_map>
#include <utility>

namespace morvi::loaders {

SoundLoaderEmbeded::SoundLoaderEmbeded(platform::Runtime& runtime, platform::AudioDevice& audio,
                                       std::span<const EmbeddedSound> sounds)
    : m_runtime(runtime), m_audio(audio), m_sounds(sounds) {}

SoundLoaderEmbeded::~SoundLoaderEmbeded() {
    if (m_timer != 0) m_runtime.clearTimeout(m_timer);
}

void SoundLoaderEmbeded::_load(std::int32_t /*loadCanals*/) {
    if (m_timer != 0) m_runtime.clearTimeout(m_timer);
    auto decoded = std::make_shared<std::unordered_map<std::string, std::shared_ptr<platform::AudioSound>>>();
    for (const EmbeddedSound& sound : m_sounds) {
        if (!sound.name) continue;
        std::shared_ptr<platform::AudioSound> audio =
            sound.data ? m_audio.decode(std::span<const std::uint8_t>(sound.data, sound.size)) : nullptr;
        if (!audio) {
            platform::debugLog("audio", "compiled-in sound does not decode: %s", sound.name);
            continue;
        }
        (*decoded)[sound.name] = std::move(audio);
    }
    platform::Runtime* runtime = &m_runtime;
    m_timer = m_runtime.setTimeout(REPORT_DELAY, [this, decoded, runtime] {
        m_timer = 0;
        auto database = std::make_shared<soundEngine::SoundDatabase>();
        for (auto& [name, audio] : *decoded) {
            auto element = std::make_unique<soundEngine::SoundElement>([runtime] { return runtime->getTimer(); });
            element->_soundID = name;
            element->_sound = std::move(audio);
            (*database)[name] = std::move(element);
        }
        SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(std::move(database));
    });
}

}  // namespace morvi::loaders
