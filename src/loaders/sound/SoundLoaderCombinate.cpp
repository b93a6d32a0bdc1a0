/*
 * Builds one sound database from two sources. A load runs a SoundLoaderEmbeded over the embedded
 * set first, then hands o_loadFiles the list entries that set did not supply, and dispatches both
 * results together. Between these steps the entries wait in m_entries and the embedded result in
 * m_embeddedDatabase.
 */
#include "loaders/sound/SoundLoaderCombinate.h"

#include <utility>

namespace morvi::loaders {

SoundLoaderCombinate::SoundLoaderCombinate(platform::Runtime& runtime, platform::AudioDevice& audio, FileSource files,
                                           std::span<const EmbeddedSound> embedded)
    : SoundLoader(runtime, audio, std::move(files)), m_embedded(embedded) {}

SoundLoaderCombinate::~SoundLoaderCombinate() = default;

void SoundLoaderCombinate::o_clear() {
    // Destroying the loader cancels its pending timer and decoding, so no report from it arrives
    // after the clear.
    m_loaderEmbeded.reset();
    m_embeddedDatabase.reset();
    m_entries.clear();
}

void SoundLoaderCombinate::o_loadSounds(std::vector<SoundPair> entries) {
    m_entries = std::move(entries);
    m_embeddedDatabase.reset();
    // A new loader per load: an earlier one may still be reporting.
    auto loader = std::make_unique<SoundLoaderEmbeded>(m_runtime, m_audio, m_embedded);
    loader->_signalSoundsLoad().add(
        [this](std::shared_ptr<soundEngine::SoundDatabase> embedded) { o_embeddedLoaded(std::move(embedded)); });
    loader->_load();
    m_loaderEmbeded = std::move(loader);
}

void SoundLoaderCombinate::o_embeddedLoaded(std::shared_ptr<soundEngine::SoundDatabase> embedded) {
    m_embeddedDatabase = std::move(embedded);
    // Matching is by _id against the names that really decoded, so a compiled-in sound that failed
    // to decode counts as missing and is read from its file.
    std::vector<SoundPair> missing;
    for (const SoundPair& entry : m_entries)
        if (m_embeddedDatabase->find(entry._id) == m_embeddedDatabase->end()) missing.push_back(entry);
    o_loadFiles(missing, [this](std::shared_ptr<soundEngine::SoundDatabase> loaded) {
        auto joined = std::make_shared<soundEngine::SoundDatabase>();
        if (m_embeddedDatabase)
            for (auto& [name, element] : *m_embeddedDatabase) (*joined)[name] = std::move(element);
        for (auto& [name, element] : *loaded) (*joined)[name] = std::move(element);
        m_embeddedDatabase.reset();
        SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(std::move(joined));
    });
}

}  // namespace morvi::loaders
