#include "engine/core/managers/BasicManager.h"

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void BasicManager::o_removeAll(TileNode* cell) {
    if (!cell) return;
    auto& list = cell->_entities;
    // Indexed from the end, clamped in case a removal takes more than its record.
    for (std::size_t i = list.size(); i > 0; --i) {
        if (i > list.size()) i = list.size();
        if (i == 0) break;
        const SettingsPtr record = list[i - 1];
        m_gameEngine._removeEntity(record);
    }
}

TileNode* BasicManager::o_findFirst(TileNode* cell, std::int32_t direction) {
    if (!cell) return nullptr;
    for (TileNode* next = cell->_getNeibor(direction); next; next = next->_getNeibor(direction))
        if (!next->_entities.empty()) return next;
    return nullptr;
}

}  // namespace morvi::engine
