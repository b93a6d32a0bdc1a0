/*
 * Keeps each marker twice: an owning list that just grows, and a stack of raw pointers from which
 * markers are lent and to which they return.
 */
#include "ingame/PoolSolution.h"

#include <algorithm>

namespace morvi::ingame {

PoolSolution::PoolSolution(std::int32_t size, std::int32_t sizeAdd) : m_sizeAdd(std::max(sizeAdd, 1)) { o_grow(size); }

void PoolSolution::o_grow(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        m_items.push_back(std::make_unique<SolutionItem>());
        m_ready.push_back(m_items.back().get());
    }
}

SolutionItem* PoolSolution::_getObject() {
    // The step is clamped to at least 1, so back() finds a marker.
    if (m_ready.empty()) o_grow(m_sizeAdd);
    SolutionItem* item = m_ready.back();
    m_ready.pop_back();
    return item;
}

void PoolSolution::_setObjectToPool(SolutionItem* object) {
    if (!object) return;
    object->_clean();
    m_ready.push_back(object);
}

}  // namespace morvi::ingame
