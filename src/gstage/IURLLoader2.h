#pragma once
// A file of the game read as raw bytes, reported on a later runtime pass.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/IDisposable.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class IURLLoader2 : public foundation::IDisposable {
public:
    using Loaded = platform::Signal<const std::vector<std::uint8_t>&>;

    // A path relative to the folder of the game's files. A load still running is dropped.
    virtual void _load(const std::string& path) = 0;
    virtual Loaded& _loaded() = 0;
    // The file could not be read; the reason went to stderr.
    virtual platform::Signal<>& _fault() = 0;
};

}  // namespace morvi::gstage
