#pragma once
// The in-game stage's sprite sheets: handed out, stepped once per stage
// update (after the animations, before the stage's tweens and timeouts) and
// given back.

#include <cstdint>

#include "gstage/BasicSheet.h"
#include "gstage/BasicSheetManager.h"

namespace morvi::gstage {

class PoolGSpriteGStage;

class SheetManager {
public:
    // The sprite pool is not used: sheets bring their own sprites.
    explicit SheetManager(PoolGSpriteGStage* spritePool);

    BasicSheet* _getObject(std::int32_t layer, const BasicSheet::FrameList& frameData, bool autoUpdate = true);
    void _setObject(BasicSheet* sheet);
    // One pass over the self-stepping sheets, newest first.
    void _update();

private:
    BasicSheetManager m_sheets;
};

}  // namespace morvi::gstage
