#pragma once
// What start-up needs of a level loader: start it, then hear the categories.

#include <cstdint>

#include "loaders/vo/levelDef/CategoryDef.h"
#include "platform/signals/Signal.h"

namespace morvi::loaders {

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    // loadCanals: how many files the loader may have in flight at once.
    virtual void _load(std::int32_t loadCanals = 1) = 0;
    // Carries the ordered list of category definitions.
    virtual platform::Signal<const CategoryList&>& _signalCategoryDefinitionLoaded() = 0;
};

}  // namespace morvi::loaders
