/*
 * Forwards the stage's sheet calls to a single BasicSheetManager and keeps no state besides it, so
 * that manager's rules apply here unchanged.
 */
#include "gstage/SheetManager.h"

namespace morvi::gstage {

SheetManager::SheetManager(PoolGSpriteGStage*) : m_sheets(5, 5) {}

BasicSheet* SheetManager::_getObject(std::int32_t layer, const BasicSheet::FrameList& frameData, bool autoUpdate) {
    return m_sheets._addBasicSheet(layer, frameData, autoUpdate);
}

void SheetManager::_setObject(BasicSheet* sheet) { m_sheets._removeBasicSheet(sheet); }

void SheetManager::_update() { m_sheets._update(); }

}  // namespace morvi::gstage
