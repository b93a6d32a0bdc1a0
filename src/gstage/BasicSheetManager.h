#pragma once
// The sheets that step by themselves, newest first, and the pool they come from.

#include <cstdint>

#include "gstage/BasicSheet.h"
#include "gstage/LinkedList.h"
#include "gstage/PoolBasicSheet.h"

namespace morvi::gstage {

class BasicSheetManager : public LinkedList {
public:
    BasicSheetManager(std::int32_t size, std::int32_t sizeAdd) : m_pool(size, sizeAdd) {}

    // Playing from frame 0; with autoUpdate at the head of the update list,
    // else the caller steps it.
    BasicSheet* _addBasicSheet(std::int32_t layer, const BasicSheet::FrameList& frameData, bool autoUpdate = true);
    // Out of the update list at once (when it is there), then back to the pool.
    void _removeBasicSheet(BasicSheet* spriteSheet);

private:
    PoolBasicSheet m_pool;
};

}  // namespace morvi::gstage
