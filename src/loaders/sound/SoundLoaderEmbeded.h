#pragma once
// The compiled-in effect sounds as a sound database: decoded at once (beside
// the frames where the runtime allows), reported 250 ms later, or once
// decoded if that takes longer. It reads no list and no file.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "loaders/sound/EmbeddedSounds.h"
#include "loaders/sound/ISoundLoader.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Runtime.h"

namespace morvi::loaders {

class SoundLoaderEmbeded : public ISoundLoader {
public:
    static constexpr std::int32_t REPORT_DELAY = 250;

    // The runtime, the device and the sounds' bytes outlive the loader.
    SoundLoaderEmbeded(platform::Runtime& runtime, platform::AudioDevice& audio,
                       std::span<const EmbeddedSound> sounds = embeddedSounds());
    ~SoundLoaderEmbeded() override;

    void _addUrl(const std::string& /*url*/, bool /*addToEmbed*/) override {}
    void _load(std::int32_t loadCanals = 100) override;
    SoundsLoaded& _signalSoundsLoad() override { return SIGNAL_CATEGORY_DEFINISION_LOADED; }

    SoundsLoaded SIGNAL_CATEGORY_DEFINISION_LOADED;

private:
    using Decoded = std::unordered_map<std::string, std::shared_ptr<platform::AudioSound>>;
    void o_stop();
    void o_report();

    platform::Runtime& m_runtime;
    platform::AudioDevice& m_audio;
    std::span<const EmbeddedSound> m_sounds;
    platform::TimerId m_timer = 0;
    platform::TimerId m_decoding = 0;
    std::shared_ptr<Decoded> m_decoded;
    bool m_decodeDone = false;
    bool m_reportDue = false;
};

}  // namespace morvi::loaders
