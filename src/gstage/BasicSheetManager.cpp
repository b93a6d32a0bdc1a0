/*
 * Hands out pooled sheets and takes them back, linking into the update list those that step by
 * themselves.
 */
#include "gstage/BasicSheetManager.h"

namespace morvi::gstage {

BasicSheet* BasicSheetManager::_addBasicSheet(std::int32_t layer, const BasicSheet::FrameList& frameData,
                                              bool autoUpdate) {
    BasicSheet* sheet = m_pool._getObject(layer, frameData);
    if (autoUpdate) _addList(sheet);
    return sheet;
}

void BasicSheetManager::_removeBasicSheet(BasicSheet* spriteSheet) {
    if (spriteSheet == nullptr) return;
    // Sheets added without autoUpdate are not in this list, so only linked ones are unlinked
    // before pooling.
    if (spriteSheet->linkedIn() == this) _removeList(spriteSheet);
    m_pool._setObjectToPool(spriteSheet);
}

}  // namespace morvi::gstage
