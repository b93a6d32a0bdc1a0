#pragma once
// The classic sea floor behind the grid: the scenery, the ground, a
// drifting veil of water, three swaying plants, three bubble columns and
// the picture of the empty grid. The technic skin shows it too.

#include <memory>
#include <vector>

#include "engine/IInGameBackground.h"
#include "graphics/skins/SingleTarskGenerator.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/Plane.h"

namespace morvi::graphics {

class InGameBackgroundClassic : public gstage::Animation, public engine::IInGameBackground {
public:
    InGameBackgroundClassic();

    void _remove() override;
    void _update() override;

    // Fits the scenery to cover the visible area: the height when the
    // screen is relatively narrower than the picture (or equal), else the width.
    static void _fitScenery(gstage::GSpriteElementary& scenery);
    // The x of the grid picture for a member's constant.
    static double _gridX(double constant);
    static double _gridY();

    gstage::GSpriteGstage* m_container = nullptr;
    gstage::GSpriteElementary* m_bg = nullptr;
    gstage::GSpriteElementary* m_ground = nullptr;
    gstage::GSpriteElementary* m_bgWater = nullptr;
    gstage::Plane* m_planLeft_1 = nullptr;
    gstage::Plane* m_planLeft_2 = nullptr;
    gstage::Plane* m_planLeft_3 = nullptr;
    gstage::GSpriteElementary* m_bgGird = nullptr;
    std::vector<std::unique_ptr<SingleTarskGenerator>> m_tarsks;
};

}  // namespace morvi::graphics
