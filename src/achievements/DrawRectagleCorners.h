#pragma once
// Four corner arrows marking a square around the centre: each turned to its
// corner (45, 135, 225 and 315 degrees clockwise from up) at distance s.

#include <array>

#include "gstage/GSpriteElementary.h"

namespace morvi::achievements {

class DrawRectagleCorners {
public:
    DrawRectagleCorners();
    ~DrawRectagleCorners();
    DrawRectagleCorners(const DrawRectagleCorners&) = delete;
    DrawRectagleCorners& operator=(const DrawRectagleCorners&) = delete;

    void _setSize(double s);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }
    const std::array<gstage::GSpriteElementary*, 4>& _corners() const { return m_corners; }

private:
    gstage::GSpriteElementary* m_root;
    std::array<gstage::GSpriteElementary*, 4> m_corners{};
};

}  // namespace morvi::achievements
