#pragma once
// Builds the sound database. Name the lists, subscribe, then load; the signal
// fires once, with whatever could be loaded.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/signals/Signal.h"
#include "soundEngine/core/SoundDatabase.h"

namespace morvi::loaders {

class ISoundLoader {
public:
    using SoundsLoaded = platform::Signal<std::shared_ptr<soundEngine::SoundDatabase>>;

    virtual ~ISoundLoader() = default;

    virtual void _addUrl(const std::string& url, bool addToEmbed) = 0;
    // loadCanals: how many sound files are read at a time.
    virtual void _load(std::int32_t loadCanals = 100) = 0;
    virtual SoundsLoaded& _signalSoundsLoad() = 0;
};

}  // namespace morvi::loaders
