#pragma once
// The level id database: every category, world, group and level of the level
// tree under its text id ("classic/world_0/level_23"), both ways, and the
// navigation between levels of a world and worlds of a category. Built once
// from the loaded tree and never changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "loaders/vo/levelDef/CategoryDef.h"
#include "platform/data/IExternalizable.h"

namespace morvi::loaders {

class MainDataBase {
public:
    static constexpr std::string_view SPLIT = "/";

    // Any definition of the tree: CategoryDef, WorldDef, GroupLevelsDef or LevelDef.
    using Definition = std::shared_ptr<platform::IExternalizable>;

    explicit MainDataBase(CategoryList categoriesDef);
    MainDataBase(const MainDataBase&) = delete;
    MainDataBase& operator=(const MainDataBase&) = delete;

    // nullopt for an object outside the tree.
    std::optional<std::string> _getID(const std::shared_ptr<const platform::IExternalizable>& definition) const;
    // Null for an id that is not in the database.
    Definition _getObject(std::string_view id) const;

    // The text before the last "/"; "" for an id without one.
    static std::string _getParentIdbyById(std::string_view id);
    // nullopt for an object outside the tree.
    std::optional<std::string> _getParentIdbyObject(
        const std::shared_ptr<const platform::IExternalizable>& definition) const;
    Definition _getParentObjectbyId(std::string_view id) const;
    Definition _getParentObjectbyObject(const std::shared_ptr<const platform::IExternalizable>& definition) const;

    // 1 when the id's parent is a group, else 0.
    std::int32_t _getCategoryType(std::string_view id) const;

    // Null at the end of the world, for grouped levels and for ids outside the tree.
    std::shared_ptr<LevelDef> _nextLevel(std::string_view levelId) const;
    // Null at the first (last) world of the category and for ids outside the tree.
    std::shared_ptr<WorldDef> _prevWorld(std::string_view worldId) const;
    std::shared_ptr<WorldDef> _nextWorld(std::string_view worldId) const;

    const CategoryList _categoriesDef;

private:
    void o_add(const std::string& id, Definition definition);
    // The world at offset steps from the given one, or null.
    std::shared_ptr<WorldDef> o_worldBeside(std::string_view worldId, std::ptrdiff_t offset) const;

    // Transparent lookups by string_view.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    std::unordered_map<std::string, Definition, IdHash, std::equal_to<>> m_objectById;
    std::unordered_map<const platform::IExternalizable*, std::string> m_idByObject;
};

}  // namespace morvi::loaders
