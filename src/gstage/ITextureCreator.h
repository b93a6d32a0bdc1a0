#pragma once
// Loads a texture context and hands out the texture database built from it.

#include <cstdint>
#include <memory>
#include <string>

#include "config/IGraphicsDatabase.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class ITextureCreator {
public:
    using Ready = platform::Signal<const std::shared_ptr<config::IGraphicsDatabase>&>;

    virtual ~ITextureCreator() = default;

    // Starts loading "<externalDataPath><base>/<contextName>.xml", where base
    // is the context name up to its first "@", at most maxParalerLoads
    // atlases at a time, pausing timeOutDispose ms after each built atlas;
    // returns at once. The textures are drawn scaleFactor times their size.
    virtual void _load(const std::string& namesPackageName, const std::string& externalDataPath,
                       const std::string& contextName, std::int32_t maxParalerLoads = 1,
                       std::int32_t timeOutDispose = 0, double scaleFactor = 1) = 0;
    // Once, when every atlas is built.
    virtual Ready& _ready() = 0;
};

}  // namespace morvi::gstage
