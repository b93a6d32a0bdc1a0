#pragma once
// The level sources as a tree: an index naming one file per category, each
// category file naming one file per level. The steps are shared by the
// game's loader, which reads the files through batch loads, and by the
// database compiler, which reads them at once, so that both build the same
// tree. Everything keeps document order: world i of a category is the i-th
// "world" element of its file (an empty world included), group k the k-th
// "group" of that world, level j the j-th file named there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "loaders/vo/levelDef/CategoryDef.h"
#include "loaders/vo/levelDef/loadpairs/LoadedDataCategoryPair.h"
#include "loaders/vo/levelDef/loadpairs/LoadedDataWorldGroupLevelsPair.h"

namespace morvi::loaders {

class LevelSourceParser {
public:
    // One parsed file, or null and the reason.
    using FileReader = std::function<std::shared_ptr<pugi::xml_document>(const std::string& url, std::string& reason)>;

    // The index's "category" elements in order; nullopt and the reason when one
    // has no "url" or an id that is empty or holds "/".
    static std::optional<std::vector<LoadedDataCategoryPair>> _categoryPairs(const pugi::xml_node& index,
                                                                              std::string& reason);
    // 1 when any world of the category file holds a group, else 0.
    static std::int32_t _categoryType(const pugi::xml_node& categoryFile);
    // Adds the category's worlds and groups to the tree (a category id already
    // there takes them into its own worlds and groups of the same positions) and
    // gives the level files the category names, in order; nullopt and the
    // reason when a level has no "url".
    static std::optional<std::vector<LoadedDataWorldGroupLevelsPair>> _addCategory(CategoryList& tree,
                                                                                    const pugi::xml_node& categoryFile,
                                                                                    const std::string& categoryID,
                                                                                    std::string& reason);
    // Appends the level at its pair's place, after the levels already there;
    // false and the reason when the file's root is not "level".
    static bool _addLevel(CategoryList& tree, const LoadedDataWorldGroupLevelsPair& pair,
                          std::shared_ptr<pugi::xml_document> level, std::string& reason);
    // The part of the path after its last "/".
    static std::string _fileName(std::string_view url);

    // The whole tree, reading every file through read; nullopt and the reason at
    // the first file that cannot be read or used.
    static std::optional<CategoryList> _readTree(const pugi::xml_node& index, const FileReader& read,
                                                 std::string& reason);
};

}  // namespace morvi::loaders
