#pragma once
// The game's sound loader: every sound the compiled-in set holds comes from
// it; only the other listed sounds are read from their files. A loaded file
// wins over a compiled-in sound of the same name.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "loaders/sound/EmbeddedSounds.h"
#include "loaders/sound/SoundLoader.h"
#include "loaders/sound/SoundLoaderEmbeded.h"

namespace morvi::loaders {

class SoundLoaderCombinate : public SoundLoader {
public:
    SoundLoaderCombinate(platform::Runtime& runtime, platform::AudioDevice& audio, FileSource files = {},
                         std::span<const EmbeddedSound> embedded = embeddedSounds());
    ~SoundLoaderCombinate() override;

protected:
    void o_clear() override;
    void o_loadSounds(std::vector<SoundPair> entries) override;

private:
    void o_embeddedLoaded(std::shared_ptr<soundEngine::SoundDatabase> embedded);

    std::span<const EmbeddedSound> m_embedded;
    std::vector<SoundPair> m_entries;
    std::unique_ptr<SoundLoaderEmbeded> m_loaderEmbeded;
    std::shared_ptr<soundEngine::SoundDatabase> m_embeddedDatabase;
};

}  // namespace morvi::loaders
