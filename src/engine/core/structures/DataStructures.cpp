/*
 * Keeps two views of the same shared records, one list per kind and one per cell. Adding and
 * removing touch both views, while a move touches the cells alone. A record's cell is found
 * through its own coordinates, so these must agree with the cell that lists it whenever it is
 * removed, moved or looked for. The grid must be sized by _init before any record can be added.
 */
#include "engine/core/structures/DataStructures.h"

#include <algorithm>

#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

namespace {

// Lets _getEntitiesByType return a reference that stays valid even for a kind that has no list.
const std::vector<SettingsPtr> kNoRecords;

// Removes the record from the list if it is there; the index it had, or -1.
std::ptrdiff_t eraseFrom(std::vector<SettingsPtr>& list, const SettingsVO* record) {
    // Compared by address, so two records with equal contents stay distinct. The erase keeps the
    // order of the rest, which FishShotManager needs when it shifts its cursor by the returned
    // index.
    const auto it = std::find_if(list.begin(), list.end(), [record](const SettingsPtr& r) { return r.get() == record; });
    if (it == list.end()) return -1;
    const std::ptrdiff_t index = it - list.begin();
    list.erase(it);
    return index;
}

}  // namespace

void DataStructures::_init(std::int32_t width, std::int32_t height) {
    _tileGraph._initGraph(width, height);
    _widht = width;
    _height = height;
    for (auto& list : _entities) list.clear();
}

void DataStructures::_push(const SettingsPtr& record) {
    if (!record || record->_id < 0 || record->_id >= static_cast<std::int32_t>(KIND_LISTS))
        throw platform::IllegalOperationError("record kind outside the kind lists");
    // Both the kind and the cell are checked before the first insertion, so a rejected record ends
    // up in neither view.
    TileNode* node = _tileGraph._getNode(record->_xGrid, record->_yGrid);
    if (!node) throw platform::IllegalOperationError("record cell outside the grid");
    _entities[static_cast<std::size_t>(record->_id)].push_back(record);
    node->_entities.push_back(record);
}

std::ptrdiff_t DataStructures::_remove(const SettingsPtr& record) {
    if (!record) return -1;
    // Held: the lists below may hold the last reference.
    const SettingsPtr keep = record;
    std::ptrdiff_t index = -1;
    if (keep->_id >= 0 && keep->_id < static_cast<std::int32_t>(KIND_LISTS))
        index = eraseFrom(_entities[static_cast<std::size_t>(keep->_id)], keep.get());
    // Done even when the kind list did not hold the record; the returned index speaks for the kind
    // list only.
    if (TileNode* node = _tileGraph._getNode(keep->_xGrid, keep->_yGrid)) eraseFrom(node->_entities, keep.get());
    return index;
}

void DataStructures::_changePostion(const SettingsPtr& record, std::int32_t xNew, std::int32_t yNew) {
    TileNode* target = _tileGraph._getNode(xNew, yNew);
    if (!target) throw platform::IllegalOperationError("record cell outside the grid");
    // The old cell is looked up from coordinates not yet changed. If the caller wrote the new ones
    // first, the record would stay listed on the old cell as well.
    if (TileNode* node = _tileGraph._getNode(record->_xGrid, record->_yGrid)) {
        auto& list = node->_entities;
        const SettingsVO* raw = record.get();
        const auto it = std::find_if(list.begin(), list.end(), [raw](const SettingsPtr& r) { return r.get() == raw; });
        if (it != list.end()) {
            // Moved, not copied: a shot's step costs no reference counting.
            SettingsPtr moving = std::move(*it);
            // Erased before it is added again: if the target is the same cell, adding first could
            // invalidate the iterator. In that case the record just moves to the end of the list.
            list.erase(it);
            target->_entities.push_back(std::move(moving));
            return;
        }
    }
    // A record not found on its old cell is still put on the new one.
    target->_entities.push_back(record);
}

const std::vector<SettingsPtr>& DataStructures::_getEntitiesByType(std::int32_t kind) const {
    if (kind < 0 || kind >= static_cast<std::int32_t>(KIND_LISTS)) return kNoRecords;
    return _entities[static_cast<std::size_t>(kind)];
}

std::unique_ptr<DataStructures> DataStructures::_clone() const {
    auto copy = std::make_unique<DataStructures>();
    copy->_init(_widht, _height);
    for (std::size_t kind = 0; kind < KIND_LISTS; ++kind) {
        auto& list = copy->_entities[kind];
        list.reserve(_entities[kind].size());
        for (const SettingsPtr& record : _entities[kind]) list.push_back(record->_clone());
        // Order within a cell can differ from the source: a kind 5 record that arrived before a
        // kind 2 record comes after it in the copy.
        copy->_tileGraph._addEntityToGrid(list);
    }
    return copy;
}

// Searches just the one cell's list, again by address, so a clone of a record on the grid does not
// count as that record.
bool DataStructures::_contains(const SettingsVO& record) const {
    const TileNode* node = _tileGraph._getNode(record._xGrid, record._yGrid);
    if (!node) return false;
    return std::any_of(node->_entities.begin(), node->_entities.end(),
                       [&record](const SettingsPtr& r) { return r.get() == &record; });
}

}  // namespace morvi::engine
