#pragma once
// Reads the sound lists, two at a time, then every sound file they name,
// loadCanals at a time, and reports the sounds by name. A list or file that
// cannot be read is left out.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BatchLoader.h"
#include "loaders/sound/ISoundLoader.h"
#include "loaders/sound/SoundPair.h"
#include "platform/audio/AudioDevice.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"

namespace morvi::loaders {

class SoundLoader : public ISoundLoader {
public:
    // Where the files come from; by default the game's files.
    using FileSource = std::function<std::unique_ptr<platform::AssetLoader>()>;

    static constexpr std::int32_t LIST_LOADS_AT_A_TIME = 2;

    // The runtime and the device outlive the loader.
    SoundLoader(platform::Runtime& runtime, platform::AudioDevice& audio, FileSource files = {});
    ~SoundLoader() override;

    void _addUrl(const std::string& url, bool addToEmbed) override;
    void _load(std::int32_t loadCanals = 100) override;
    SoundsLoaded& _signalSoundsLoad() override { return SIGNAL_CATEGORY_DEFINISION_LOADED; }

    SoundsLoaded SIGNAL_CATEGORY_DEFINISION_LOADED;

protected:
    // Forgets what an earlier load left running.
    virtual void o_clear() {}
    // The entries of every list that was read, in the order the lists ended.
    virtual void o_loadSounds(std::vector<SoundPair> entries);
    // Reads the entries' files (none with an empty address); done gets the
    // sounds by name, at once when nothing is to be read.
    void o_loadFiles(const std::vector<SoundPair>& entries,
                     std::function<void(std::shared_ptr<soundEngine::SoundDatabase>)> done);
    soundEngine::Timer o_timer() const;

    platform::Runtime& m_runtime;
    platform::AudioDevice& m_audio;

private:
    void o_listsLoaded(const std::vector<foundation::LoadedData>& results);

    std::vector<std::string> m_urls;
    std::map<std::string, bool> m_addToEmbed;
    std::int32_t m_loadCanals = 100;
    std::vector<SoundPair> m_fileEntries;
    std::unique_ptr<foundation::BatchLoader> m_listLoader;
    std::unique_ptr<foundation::BatchLoader> m_soundLoader;
    platform::TimerId m_reportTimer = 0;
};

}  // namespace morvi::loaders
