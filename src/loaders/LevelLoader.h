#pragma once
// The base of the level loaders: the main URL and the definitions signal.

#include <cstdint>
#include <string>

#include "loaders/ILevelLoader.h"

namespace morvi::loaders {

class LevelLoader : public ILevelLoader {
public:
    explicit LevelLoader(std::string mainUrl) : m_mainUrl(std::move(mainUrl)) {}
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    // Nothing to load in the base.
    void _load(std::int32_t loadCanals = 1) override;
    platform::Signal<const CategoryList&>& _signalCategoryDefinitionLoaded() override {
        return SIGNAL_CATEGORY_DEFINISION_LOADED;
    }

protected:
    std::string m_mainUrl;
    platform::Signal<const CategoryList&> SIGNAL_CATEGORY_DEFINISION_LOADED;
};

}  // namespace morvi::loaders
