#pragma once
// The kind table of the rules alone: every kind's record class and no views,
// for tools and tests that play levels without a skin.

#include "engine/core/factory/PrototypesFactory.h"

namespace morvi::engine {

class PrototypesFactoryHeadless : public PrototypesFactory {
public:
    PrototypesFactoryHeadless();
};

}  // namespace morvi::engine
