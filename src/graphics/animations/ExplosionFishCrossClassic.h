#pragma once
// The classic burst: the burst sheet, a white flash and two bubbles that
// rise and fade; it ends when all four are gone. Without the sheet it is
// the mine's burst in every skin.

#include "graphics/animations/AnimationPosition.h"
#include "gstage/BasicSheet.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class ExplosionFishCrossClassic : public AnimationPosition {
public:
    ExplosionFishCrossClassic() = default;

    void _init() override;
    void _update() override;
    void _remove() override { AnimationPosition::_remove(); }

protected:
    explicit ExplosionFishCrossClassic(bool withSheet) : m_withSheet(withSheet) {}

    gstage::GSpriteGstage* m_light = nullptr;
    gstage::GSpriteGstage* m_bubles1 = nullptr;
    gstage::GSpriteGstage* m_bubles2 = nullptr;
    gstage::BasicSheet* m_sheet = nullptr;

private:
    gstage::GSpriteGstage* o_bubble(bool mirror);
    void o_release(gstage::GSpriteGstage*& picture);
    void o_sheetEnded();
    void o_endTest();

    bool m_withSheet = true;
};

}  // namespace morvi::graphics
