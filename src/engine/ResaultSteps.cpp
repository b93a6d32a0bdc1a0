/*
 * Moves each grid copy into the stack and out again, so a grid has one owner at a time and _pop
 * hands it to the caller.
 */
#include "engine/ResaultSteps.h"

#include <utility>

namespace morvi::engine {

void ResaultSteps::_push(std::unique_ptr<DataStructures> data, std::int32_t lifes) {
    TurnDetail entry;
    entry._dataStructure = std::move(data);
    entry._lifes = lifes;
    m_levelData.push_back(std::move(entry));
}

std::optional<TurnDetail> ResaultSteps::_pop() {
    if (m_levelData.empty()) return std::nullopt;
    TurnDetail entry = std::move(m_levelData.back());
    m_levelData.pop_back();
    return entry;
}

void ResaultSteps::_setLastClickPosition(std::int32_t xGrid, std::int32_t yGrid) {
    // A tap before the first _push is dropped.
    if (m_levelData.empty()) return;
    m_levelData.back()._xGrid = xGrid;
    m_levelData.back()._yGrid = yGrid;
}

}  // namespace morvi::engine
