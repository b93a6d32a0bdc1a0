/*
 * Decodes a fixed set of embedded sounds as background work and dispatches them as one database.
 * _load starts the work and a timer together; whichever ends last calls o_report, which the flags
 * m_decodeDone and m_reportDue decide.
 */
#include "loaders/sound/SoundLoaderEmbeded.h"

#include "platform/debug/debugLog.h"

#include <unordered_map>
#include <utility>

namespace morvi::loaders {

SoundLoaderEmbeded::SoundLoaderEmbeded(platform::Runtime& runtime, platform::AudioDevice& audio,
                                       std::span<const EmbeddedSound> sounds)
    : m_runtime(runtime), m_audio(audio), m_sounds(sounds) {}

SoundLoaderEmbeded::~SoundLoaderEmbeded() { o_stop(); }

// Both pending callbacks capture this, so they are cancelled before a new load and before
// destruction. An id of 0 means nothing is pending.
void SoundLoaderEmbeded::o_stop() {
    if (m_timer != 0) m_runtime.clearTimeout(m_timer);
    if (m_decoding != 0) m_runtime.cancelBackground(m_decoding);
    m_timer = m_decoding = 0;
}

void SoundLoaderEmbeded::_load(std::int32_t /*loadCanals*/) {
    o_stop();
    // The work shares ownership of this map and captures no loader, so it never writes into the
    // map of a later load.
    auto decoded = std::make_shared<Decoded>();
    m_decoded = decoded;
    m_decodeDone = m_reportDue = false;
    const platform::TimerId work = m_runtime.runInBackground(
        [decoded, audio = &m_audio, sounds = m_sounds] {
            for (const EmbeddedSound& sound : sounds) {
                // The name is the map key, so an unnamed entry is skipped. Of two decodable
                // entries with one name, the later stays.
                if (!sound.name) continue;
                std::shared_ptr<platform::AudioSound> decodedSound =
                    sound.data ? audio->decode(std::span<const std::uint8_t>(sound.data, sound.size)) : nullptr;
                if (!decodedSound) {
                    platform::debugLog("audio", "compiled-in sound does not decode: %s", sound.name);
                    continue;
                }
                (*decoded)[sound.name] = std::move(decodedSound);
            }
        },
        [this] {
            m_decoding = 0;
            m_decodeDone = true;
            if (m_reportDue) o_report();
        });
    if (work) m_decoding = work;
    m_timer = m_runtime.setTimeout(REPORT_DELAY, [this] {
        m_timer = 0;
        m_reportDue = true;
        if (m_decodeDone) o_report();
    });
}

// Takes m_decoded away, so it may run once per _load. The elements' clock captures the runtime,
// not the loader, and keeps working after the loader is gone.
void SoundLoaderEmbeded::o_report() {
    std::shared_ptr<Decoded> decoded = std::move(m_decoded);
    platform::Runtime* runtime = &m_runtime;
    auto database = std::make_shared<soundEngine::SoundDatabase>();
    for (auto& [name, audio] : *decoded) {
        auto element = std::make_unique<soundEngine::SoundElement>([runtime] { return runtime->getTimer(); });
        element->_soundID = name;
        element->_sound = std::move(audio);
        (*database)[name] = std::move(element);
    }
    SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(std::move(database));
}

}  // namespace morvi::loaders
