#pragma once

namespace morvi::foundation {

// Releases what an object holds: platform listeners, loaders, textures, subscriptions.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void _dispose() = 0;
};

}  // namespace morvi::foundation
