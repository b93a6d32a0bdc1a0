#pragma once
// The sheets of the in-game stage's sheet manager (5, growing by 5).

#include <cstdint>

#include "gstage/BasicSheet.h"
#include "gstage/StackPool.h"

namespace morvi::gstage {

class PoolBasicSheet : public StackPool<BasicSheet> {
public:
    PoolBasicSheet(std::int32_t size, std::int32_t growthStep) : StackPool<BasicSheet>(size, growthStep) {}

    // The layer index, then the frame list.
    BasicSheet* _getObject(std::int32_t layer, const BasicSheet::FrameList& frameData);
    // Cleaned; its sprite is not taken off its parent. None is ignored.
    void _setObjectToPool(BasicSheet* object) { giveBack(object); }
};

}  // namespace morvi::gstage
