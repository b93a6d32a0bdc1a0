/*
 * Builds the category tree in two passes. The first lays out categories, worlds and groups from
 * the category files and gathers one flat record per level file; the second finds each record's
 * place again and appends the parsed level there. Records carry positions, not pointers, so a
 * level can be added only after its category. They must also be used in document order, because a
 * level's position is simply the number of levels appended before it. A failing step puts its
 * reason in the caller's string and may leave the tree partly filled, which is why _readTree then
 * gives back no tree at all.
 */
#include "loaders/LevelSourceParser.h"

#include <algorithm>
#include <charconv>

namespace morvi::loaders {

namespace {

// The root element of a document, or the element itself.
pugi::xml_node rootOf(const pugi::xml_node& node) {
    if (node.type() != pugi::node_document) return node;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) return child;
    // A null node has no children, so a document without a root element reads as one with no
    // categories or worlds, not as an error.
    return {};
}

// Gives the first category with this id, or null, which _addCategory takes as the sign to make one
// and _addLevel as a failure.
std::shared_ptr<CategoryDef> findCategory(const CategoryList& tree, const std::string& categoryID) {
    const auto it = std::find_if(tree.begin(), tree.end(),
                                 [&categoryID](const auto& category) { return category->_categoryID == categoryID; });
    return it == tree.end() ? nullptr : *it;
}

// The element at a position, made when the list reaches no further.
template <class T>
std::shared_ptr<T> atPosition(std::vector<std::shared_ptr<T>>& list, std::size_t position) {
    while (list.size() <= position) list.push_back(std::make_shared<T>());
    // Callers count positions up from 0, so a call makes at most one entry; a filled position
    // returns what an earlier file of the same category put there.
    return list[position];
}

// The world number in the message counts from 0, like the positions in the records.
std::string describe(const std::string& categoryID, std::size_t world) {
    return "category " + categoryID + " world " + std::to_string(world);
}

}  // namespace

std::optional<std::vector<LoadedDataCategoryPair>> LevelSourceParser::_categoryPairs(const pugi::xml_node& index,
                                                                                      std::string& reason) {
    std::vector<LoadedDataCategoryPair> pairs;
    for (pugi::xml_node element : rootOf(index).children("category")) {
        // A missing attribute reads as "", so the checks below treat it the same as an empty one.
        LoadedDataCategoryPair pair{element.attribute("url").as_string(), element.attribute("categoryID").as_string()};
        // The id is the first part of every id below it.
        if (pair._categoryID.empty() || pair._categoryID.find('/') != std::string::npos) {
            // The database finds a parent by cutting an id at its last "/": a category "a/b" would
            // seem to have the parent "a".
            reason = "category id \"" + pair._categoryID + "\" is empty or holds \"/\"";
            return std::nullopt;
        }
        if (pair._url.empty()) {
            reason = "category " + pair._categoryID + " has no url";
            return std::nullopt;
        }
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

// One group decides for the whole file: _addCategory then skips levels that stand directly under
// any of its worlds.
std::int32_t LevelSourceParser::_categoryType(const pugi::xml_node& categoryFile) {
    for (pugi::xml_node world : rootOf(categoryFile).children("world"))
        if (world.child("group")) return CategoryDef::TYPE_TARSK;
    return CategoryDef::TYPE_CLASSIC;
}

std::optional<std::vector<LoadedDataWorldGroupLevelsPair>> LevelSourceParser::_addCategory(
    CategoryList& tree, const pugi::xml_node& categoryFile, const std::string& categoryID, std::string& reason) {
    const std::int32_t type = _categoryType(categoryFile);
    std::shared_ptr<CategoryDef> category = findCategory(tree, categoryID);
    // A repeated id reuses the category, which keeps the type of the file that first made it.
    if (!category) {
        category = std::make_shared<CategoryDef>();
        category->_type = type;
        category->_categoryID = categoryID;
        tree.push_back(category);
    }

    std::vector<LoadedDataWorldGroupLevelsPair> levels;
    std::size_t worldPosition = 0;
    for (pugi::xml_node worldElement : rootOf(categoryFile).children("world")) {
        // This must be read before atPosition, which grows the list. If an earlier file of the
        // same id gave two worlds and this one has three, the first two merge into worlds 0 and 1
        // with their attributes unchanged, and only the third is fresh and becomes world 2.
        const bool fresh = category->_worlds.size() <= worldPosition;
        std::shared_ptr<WorldDef> world = atPosition(category->_worlds, worldPosition);
        if (fresh) {
            world->_type = worldElement.attribute("type").as_string();
            world->_iconID = worldElement.attribute("iconID").as_string();
        }
        // Queues one level file without touching the tree; false means reason is filled and the
        // whole category must be given up.
        auto addLevel = [&](pugi::xml_node levelElement, std::int32_t group, std::int32_t lifes) {
            LoadedDataWorldGroupLevelsPair pair;
            pair._type = type;
            pair._group = group;
            // The position travels as decimal text, "2" for the third world, and _addLevel turns
            // it back into a number.
            pair._worldID = std::to_string(worldPosition);
            pair._worldType = worldElement.attribute("type").as_string();
            pair._worldIconID = worldElement.attribute("iconID").as_string();
            pair._lifes = lifes;
            pair._categoryID = categoryID;
            pair._loadedURL = levelElement.attribute("url").as_string();
            if (pair._loadedURL.empty()) {
                reason = "a level of " + describe(categoryID, worldPosition) + " has no url";
                return false;
            }
            levels.push_back(std::move(pair));
            return true;
        };
        if (type == CategoryDef::TYPE_TARSK) {
            // Only the levels inside groups count here.
            std::size_t groupPosition = 0;
            for (pugi::xml_node groupElement : worldElement.children("group")) {
                // As with worlds, freshness is tested before the list grows, so a merged group
                // keeps the life value it was made with.
                const bool freshGroup = world->_group.size() <= groupPosition;
                std::shared_ptr<GroupLevelsDef> group = atPosition(world->_group, groupPosition);
                // A group without "lifes" reads as 0, which differs from the -1 given to levels
                // outside groups.
                const std::int32_t lifes = groupElement.attribute("lifes").as_int();
                if (freshGroup) group->_life = lifes;
                for (pugi::xml_node levelElement : groupElement.children("level"))
                    if (!addLevel(levelElement, static_cast<std::int32_t>(groupPosition), lifes)) return std::nullopt;
                // A group without levels still takes a number, so the groups after it keep their
                // document positions.
                ++groupPosition;
            }
        } else {
            // The -1 values stand for no group and no group lives.
            for (pugi::xml_node levelElement : worldElement.children("level"))
                if (!addLevel(levelElement, -1, -1)) return std::nullopt;
        }
        ++worldPosition;
    }
    return levels;
}

bool LevelSourceParser::_addLevel(CategoryList& tree, const LoadedDataWorldGroupLevelsPair& pair,
                                  std::shared_ptr<pugi::xml_document> level, std::string& reason) {
    // The view compares characters, not pointers. An empty document has the root name "", so it
    // fails here along with a null one.
    if (!level || std::string_view(level->document_element().name()) != "level") {
        reason = pair._loadedURL + ": the root element is not \"level\"";
        return false;
    }
    const std::shared_ptr<CategoryDef> category = findCategory(tree, pair._categoryID);
    std::size_t worldPosition = 0;
    const char* end = pair._worldID.data() + pair._worldID.size();
    // The whole text must be a number within range: "2" passes, while "", "2x" and "-1" are
    // refused without an exception.
    const auto [stop, error] = std::from_chars(pair._worldID.data(), end, worldPosition);
    // The category is tested first because the last condition reads through it.
    const bool placed =
        category && error == std::errc() && stop == end && worldPosition < category->_worlds.size();
    const std::shared_ptr<WorldDef> world = placed ? category->_worlds[worldPosition] : nullptr;
    std::vector<std::shared_ptr<LevelDef>>* levels = nullptr;
    if (world && pair._type == CategoryDef::TYPE_TARSK) {
        // The sign is checked before the cast, which would turn -1 into a huge index.
        if (pair._group >= 0 && static_cast<std::size_t>(pair._group) < world->_group.size())
            levels = &world->_group[static_cast<std::size_t>(pair._group)]->_levels;
    } else if (world) {
        levels = &world->_levels;
    }
    // Nothing has been appended yet, so a refused level leaves the tree as it was.
    if (!levels) {
        reason = pair._loadedURL + ": no place for it in category " + pair._categoryID;
        return false;
    }
    auto definition = std::make_shared<LevelDef>();
    definition->_fileName = _fileName(pair._loadedURL);
    // From here the definition shares ownership of the parsed document, so nodes taken from it
    // stay valid while the definition holds it.
    definition->_levelXML = std::move(level);
    levels->push_back(std::move(definition));
    return true;
}

// "levels/a/12.xml" gives "12.xml", a path without "/" is returned whole, and one ending in "/"
// gives "".
std::string LevelSourceParser::_fileName(std::string_view url) {
    const std::size_t last = url.rfind('/');
    return std::string(last == std::string_view::npos ? url : url.substr(last + 1));
}

// Reads all category files before the first level file, so every world and group exists when
// levels are placed.
std::optional<CategoryList> LevelSourceParser::_readTree(const pugi::xml_node& index, const FileReader& read,
                                                         std::string& reason) {
    std::optional<std::vector<LoadedDataCategoryPair>> categories = _categoryPairs(index, reason);
    if (!categories) return std::nullopt;
    CategoryList tree;
    std::vector<LoadedDataWorldGroupLevelsPair> levels;
    for (const LoadedDataCategoryPair& pair : *categories) {
        std::string why;
        const std::shared_ptr<pugi::xml_document> file = read(pair._url, why);
        if (!file) {
            reason = pair._url + ": " + why;
            return std::nullopt;
        }
        // On failure _addCategory has already written the reason, so it is passed on without the
        // file's url in front.
        std::optional<std::vector<LoadedDataWorldGroupLevelsPair>> named =
            _addCategory(tree, *file, pair._categoryID, reason);
        if (!named) return std::nullopt;
        // Appending keeps the records in index order and, within a category, in document order.
        levels.insert(levels.end(), named->begin(), named->end());
    }
    for (const LoadedDataWorldGroupLevelsPair& pair : levels) {
        std::string why;
        std::shared_ptr<pugi::xml_document> file = read(pair._loadedURL, why);
        if (!file) {
            reason = pair._loadedURL + ": " + why;
            return std::nullopt;
        }
        if (!_addLevel(tree, pair, std::move(file), reason)) return std::nullopt;
    }
    return tree;
}

}  // namespace morvi::loaders
