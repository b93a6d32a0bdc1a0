#pragma once
// The level tree's classes by their database aliases: the only classes a
// level database may create.

#include "platform/data/ExternalizableRegistry.h"

namespace morvi::loaders {

class LevelDefRegistry {
public:
    // Built on first use, never changed afterwards.
    static const platform::ExternalizableRegistry& instance();
};

}  // namespace morvi::loaders
