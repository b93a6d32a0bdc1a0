#pragma once
// One result of a BatchLoader: what the file gave, by its type, and the
// datum the caller tagged it with.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "platform/audio/AudioSound.h"
#include "platform/data/Value.h"

namespace morvi::foundation {

class LoadedData {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Xml = std::shared_ptr<pugi::xml_document>;
    // A decoded sound, when the loader was given an audio device.
    using Sound = std::shared_ptr<platform::AudioSound>;
    using Payload = std::variant<Bytes, Xml, Sound>;

    LoadedData(Payload loadData, platform::Value userData)
        : _loadData(std::move(loadData)), _userData(std::move(userData)) {}

    Payload _loadData;
    platform::Value _userData;  // null: none
};

}  // namespace morvi::foundation
