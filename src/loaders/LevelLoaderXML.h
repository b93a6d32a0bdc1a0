#pragma once
// The development road to the level tree: the category index, one file per
// category and one per level, read through batch loads and assembled in
// document order, every level holding its parsed XML. A file that does not
// load or parse fails the whole load (reported in the debug output and on
// SIGNAL_LOAD_FAILED): a tree with a level missing would give the levels
// after it the ids, and so the stored progress, of others.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BatchLoader.h"
#include "foundation/LoadedData.h"
#include "loaders/LevelLoader.h"
#include "loaders/vo/levelDef/loadpairs/LoadedDataCategoryPair.h"
#include "loaders/vo/levelDef/loadpairs/LoadedDataWorldGroupLevelsPair.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::loaders {

class LevelLoaderXML : public LevelLoader {
public:
    // Makes the file reader of one batch loader.
    using FileSource = std::function<std::unique_ptr<platform::AssetLoader>()>;

    // The runtime must outlive the loader.
    LevelLoaderXML(std::string mainUrl, platform::Runtime& runtime);
    // Reads through readers of the given source instead of the game's files (a test's stand-in).
    LevelLoaderXML(std::string mainUrl, const FileSource& files);

    // loadCanals: level files in flight at once (at least 1). A second call starts over.
    void _load(std::int32_t loadCanals = 100) override;

    // The reason, one line.
    platform::Signal<const std::string&> SIGNAL_LOAD_FAILED;

private:
    void o_indexLoaded(const std::vector<foundation::LoadedData>& results);
    void o_categoriesLoaded(const std::vector<foundation::LoadedData>& results);
    void o_levelsLoaded(const std::vector<foundation::LoadedData>& results);
    void o_finish();
    void o_fail(const std::string& reason);

    foundation::BatchLoader m_indexLoader;
    foundation::BatchLoader m_categoryLoader;
    foundation::BatchLoader m_levelLoader;
    std::int32_t m_loadCanals = 100;
    std::vector<LoadedDataCategoryPair> m_categoryPairs;
    std::vector<LoadedDataWorldGroupLevelsPair> m_levelPairs;
    CategoryList m_tree;
};

}  // namespace morvi::loaders
