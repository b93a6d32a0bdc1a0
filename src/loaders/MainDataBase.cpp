/*
 * Walks the tree once in the constructor and fills two maps, id to definition and object address
 * to id, on which all lookups rest. Parents are not stored: a parent's id is the child's id cut at
 * the last "/", which is then looked up like any other. Neighbours come from the item's place in
 * its parent's list. The tree is kept as a member, so the addresses used as keys stay valid; its
 * lists must not be changed later, since ids and positions would no longer agree.
 */
#include "loaders/MainDataBase.h"

#include <algorithm>

namespace morvi::loaders {

namespace {

// Compares addresses, not contents. The signed result allows -1 for "absent" and lets callers add
// a negative offset without wrapping round.
template <class T>
std::ptrdiff_t positionOf(const std::vector<std::shared_ptr<T>>& list, const T* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
    return it == list.end() ? -1 : it - list.begin();
}

// Parent "classic", kind "world_" and index 2 give "classic/world_2".
std::string join(const std::string& parent, std::string_view kind, std::size_t index) {
    std::string id = parent;
    id += MainDataBase::SPLIT;
    id += kind;
    id += std::to_string(index);
    return id;
}

}  // namespace

MainDataBase::MainDataBase(CategoryList categoriesDef) : _categoriesDef(std::move(categoriesDef)) {
    // The loop runs over the member, since the parameter has been moved from.
    for (const auto& category : _categoriesDef) {
        if (!category) continue;
        o_add(category->_categoryID, category);
        for (std::size_t i = 0; i < category->_worlds.size(); ++i) {
            const auto& world = category->_worlds[i];
            // The number is the list position, so a null world gets no entry but the worlds after
            // it keep their numbers.
            const std::string worldId = join(category->_categoryID, "world_", i);
            o_add(worldId, world);
            if (!world) continue;
            // The category's type picks the one list that gets ids: levels directly in a world of
            // a grouped category, or groups in a classic one, stay unknown to the database.
            if (category->_type == CategoryDef::TYPE_TARSK) {
                for (std::size_t k = 0; k < world->_group.size(); ++k) {
                    const auto& group = world->_group[k];
                    const std::string groupId = join(worldId, "group_", k);
                    o_add(groupId, group);
                    if (!group) continue;
                    for (std::size_t j = 0; j < group->_levels.size(); ++j)
                        o_add(join(groupId, "level_", j), group->_levels[j]);
                }
            } else if (category->_type == CategoryDef::TYPE_CLASSIC) {
                for (std::size_t j = 0; j < world->_levels.size(); ++j)
                    o_add(join(worldId, "level_", j), world->_levels[j]);
            }
        }
    }
}

void MainDataBase::o_add(const std::string& id, Definition definition) {
    if (!definition) return;
    // A repeated id goes to the later definition; the earlier one keeps its id.
    m_idByObject[definition.get()] = id;
    // The move comes last because the line above still needs the pointer.
    m_objectById[id] = std::move(definition);
}

// The key is the object's address, so a copy with equal contents is not found. Null is not found
// either, as o_add skips nulls.
std::optional<std::string> MainDataBase::_getID(
    const std::shared_ptr<const platform::IExternalizable>& definition) const {
    const auto it = m_idByObject.find(definition.get());
    if (it == m_idByObject.end()) return std::nullopt;
    return it->second;
}

MainDataBase::Definition MainDataBase::_getObject(std::string_view id) const {
    const auto it = m_objectById.find(id);
    return it == m_objectById.end() ? nullptr : it->second;
}

// Works on the text alone and does not check that either id exists.
std::string MainDataBase::_getParentIdbyById(std::string_view id) {
    const std::size_t last = id.rfind(SPLIT);
    return last == std::string_view::npos ? std::string() : std::string(id.substr(0, last));
}

// For a category the result is "", not nullopt: it is in the tree but its id has no parent part.
std::optional<std::string> MainDataBase::_getParentIdbyObject(
    const std::shared_ptr<const platform::IExternalizable>& definition) const {
    const std::optional<std::string> id = _getID(definition);
    if (!id) return std::nullopt;
    return _getParentIdbyById(*id);
}

MainDataBase::Definition MainDataBase::_getParentObjectbyId(std::string_view id) const {
    return _getObject(_getParentIdbyById(id));
}

MainDataBase::Definition MainDataBase::_getParentObjectbyObject(
    const std::shared_ptr<const platform::IExternalizable>& definition) const {
    const std::optional<std::string> parentId = _getParentIdbyObject(definition);
    return parentId ? _getObject(*parentId) : nullptr;
}

// Looks at the parent object's class, not at the category's type. An unknown parent is null, the
// cast of null is null, and the answer is 0. The id itself need not exist, only its parent.
std::int32_t MainDataBase::_getCategoryType(std::string_view id) const {
    return dynamic_cast<const GroupLevelsDef*>(_getParentObjectbyId(id).get()) ? 1 : 0;
}

std::shared_ptr<LevelDef> MainDataBase::_nextLevel(std::string_view levelId) const {
    // Grouped levels have no next level.
    if (_getCategoryType(levelId) == 1) return nullptr;
    // Casting null or another kind of definition gives null, so an unknown id or a world's id ends
    // at the check below.
    const auto level = std::dynamic_pointer_cast<LevelDef>(_getObject(levelId));
    const auto world = std::dynamic_pointer_cast<WorldDef>(_getParentObjectbyId(levelId));
    if (!level || !world) return nullptr;
    const std::ptrdiff_t position = positionOf(world->_levels, level.get());
    // In a world of three levels, level_0 leads to level_1, while level_2 gives 2 + 1 >= 3 and so
    // null; the search does not go on into the next world.
    if (position < 0 || position + 1 >= static_cast<std::ptrdiff_t>(world->_levels.size())) return nullptr;
    return world->_levels[static_cast<std::size_t>(position + 1)];
}

std::shared_ptr<WorldDef> MainDataBase::_prevWorld(std::string_view worldId) const {
    return o_worldBeside(worldId, -1);
}

std::shared_ptr<WorldDef> MainDataBase::_nextWorld(std::string_view worldId) const {
    return o_worldBeside(worldId, 1);
}

std::shared_ptr<WorldDef> MainDataBase::o_worldBeside(std::string_view worldId, std::ptrdiff_t offset) const {
    const auto world = std::dynamic_pointer_cast<WorldDef>(_getObject(worldId));
    const auto category = std::dynamic_pointer_cast<CategoryDef>(_getParentObjectbyId(worldId));
    if (!world || !category) return nullptr;
    const std::ptrdiff_t position = positionOf(category->_worlds, world.get());
    // An absent world must be caught before the offset is added: -1 + 1 would be 0 and pass for
    // the first world.
    if (position < 0) return nullptr;
    const std::ptrdiff_t beside = position + offset;
    // From world 0 an offset of -1 gives -1, and from the last world 1 gives the list's size; both
    // leave the category and return null.
    if (beside < 0 || beside >= static_cast<std::ptrdiff_t>(category->_worlds.size())) return nullptr;
    return category->_worlds[static_cast<std::size_t>(beside)];
}

}  // namespace morvi::loaders
