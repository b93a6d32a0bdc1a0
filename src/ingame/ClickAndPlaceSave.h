#pragma once
// The press-and-place machine that remembers where the last press on an
// item was, so that the stage-wide press of that same touch does not end
// the drag it has just started.

#include <cstdint>

#include "ingame/ClickAndPlaceEngine.h"

namespace morvi::ingame {

class ClickAndPlaceSave : public ClickAndPlaceEngine {
public:
    using ClickAndPlaceEngine::ClickAndPlaceEngine;

    void _itemMouseDownSave(std::int32_t id, std::int32_t x, std::int32_t y);
    void _outSideItemMouseDownSave(std::int32_t x, std::int32_t y);

private:
    std::int32_t m_startX = 0;
    std::int32_t m_startY = 0;
};

}  // namespace morvi::ingame
