/*
 * Hands out pooled sheets already placed in their layer and loaded with their frames.
 */
#include "gstage/PoolBasicSheet.h"

namespace morvi::gstage {

BasicSheet* PoolBasicSheet::_getObject(std::int32_t layer, const BasicSheet::FrameList& frameData) {
    BasicSheet* sheet = take();
    sheet->_layerIndex(layer);
    sheet->_setFrames(frameData);
    return sheet;
}

}  // namespace morvi::gstage
