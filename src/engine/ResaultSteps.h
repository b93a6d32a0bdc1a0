#pragma once
// The undo stack of the level being played, newest entry last. It has no
// size limit: one grid copy per move, emptied when the next grid is built.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/TurnDetail.h"

namespace morvi::engine {

class ResaultSteps {
public:
    void _push(std::unique_ptr<DataStructures> data, std::int32_t lifes);
    // The newest entry, taken off the stack; none when it is empty.
    std::optional<TurnDetail> _pop();
    bool _canPop() const { return !m_levelData.empty(); }
    void _new() { m_levelData.clear(); }
    // Into the newest entry; nothing when the stack is empty.
    void _setLastClickPosition(std::int32_t xGrid, std::int32_t yGrid);
    std::size_t _size() const { return m_levelData.size(); }

private:
    std::vector<TurnDetail> m_levelData;
};

}  // namespace morvi::engine
