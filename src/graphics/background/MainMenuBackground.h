#pragma once
// The sea floor behind every menu screen: the classic scenery picture shown
// large from its top-left corner, the ground, a drifting water veil, seven
// swaying plants and a still one, and six bubble columns. Built once; its
// owner steps it once per frame while the menus are shown.

#include <memory>
#include <vector>

#include "graphics/skins/SingleTarskGenerator.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/Plane.h"

namespace morvi::graphics {

class MainMenuBackground {
public:
    // Needs the shared pools, the stage metrics and the layout.
    MainMenuBackground();
    ~MainMenuBackground();
    MainMenuBackground(const MainMenuBackground&) = delete;
    MainMenuBackground& operator=(const MainMenuBackground&) = delete;

    gstage::GSpriteElementary* _getGraphics() { return m_container; }
    void _update();

    gstage::GSpriteElementary* _getWater() { return m_bgWater; }
    const std::vector<std::unique_ptr<SingleTarskGenerator>>& _getColumns() const { return m_tarsks; }

private:
    gstage::Plane* o_plane(std::int32_t textureId, double speed, double strong);

    gstage::GSpriteElementary* m_container = nullptr;
    gstage::GSpriteElementary* m_bg = nullptr;
    gstage::GSpriteElementary* m_ground = nullptr;
    gstage::GSpriteElementary* m_bgWater = nullptr;
    gstage::Plane* m_planLeft_1 = nullptr;
    gstage::Plane* m_planLeft_2 = nullptr;
    gstage::Plane* m_planLeft_3 = nullptr;
    gstage::Plane* m_planRight_1 = nullptr;
    gstage::GSpriteElementary* m_planRight_2 = nullptr;
    gstage::Plane* m_planRight_3 = nullptr;
    gstage::Plane* m_planRight_4 = nullptr;
    gstage::Plane* m_planRight_5 = nullptr;
    std::vector<std::unique_ptr<SingleTarskGenerator>> m_tarsks;
};

}  // namespace morvi::graphics
