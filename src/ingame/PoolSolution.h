#pragma once
// The markers of the solution hints, made in advance and never freed.

#include <cstdint>
#include <memory>
#include <vector>

#include "ingame/SolutionItem.h"

namespace morvi::ingame {

class PoolSolution {
public:
    PoolSolution(std::int32_t size, std::int32_t sizeAdd);

    // The next ready marker; sizeAdd new ones are made when all are out.
    SolutionItem* _getObject();
    void _setObjectToPool(SolutionItem* object);
    std::size_t _made() const { return m_items.size(); }

private:
    void o_grow(std::int32_t count);

    std::int32_t m_sizeAdd;
    std::vector<std::unique_ptr<SolutionItem>> m_items;
    std::vector<SolutionItem*> m_ready;
};

}  // namespace morvi::ingame
