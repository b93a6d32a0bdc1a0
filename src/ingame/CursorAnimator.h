#pragma once
// The super-weapon cursor: the weapon's icon under the pointer and the green
// deploy markers of its pattern on the grid cells it would hit, hidden where
// they fall off the grid.

#include <cstdint>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "ingame/CursorAnimatorDefinition.h"

namespace morvi::ingame {

class CursorAnimator {
public:
    static constexpr std::int32_t AUTO_REFRESH_TICK = 30;
    static constexpr std::int32_t NONE = 2147483647;

    explicit CursorAnimator(foundation::IGlobalStage& globalStage);
    ~CursorAnimator();
    CursorAnimator(const CursorAnimator&) = delete;
    CursorAnimator& operator=(const CursorAnimator&) = delete;

    void _showCursor(const CursorAnimatorDefinition& definition);
    void _showCursorByValues(std::int32_t iconId, double range = 0, const std::vector<std::vector<double>>& place = {});
    void _hideCursor();
    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    bool _isShown() const { return m_shown; }
    // The markers in row order, and the icon, for tests and looks.
    const std::vector<gstage::GSpriteElementary*>& _getMarkers() const { return m_markers; }
    gstage::GSpriteElementary* _getIcon() const { return m_icon; }
    gstage::GSpriteElementary* _getMarkerHolder() const { return m_holder; }

private:
    void o_clearMarkers();

    foundation::IGlobalStage& m_globalStage;
    std::int32_t m_shiftX;
    std::int32_t m_shiftY;
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_holder;
    gstage::GSpriteElementary* m_range;
    gstage::GSpriteElementary* m_icon;
    std::vector<std::vector<double>> m_place;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::int32_t m_anchorX = 0;
    std::int32_t m_anchorY = 0;
    std::int32_t m_lastX = NONE;
    std::int32_t m_lastY = NONE;
    bool m_shown = false;
    std::int32_t m_updates = 0;
    std::vector<gstage::GSpriteElementary*> m_markers;
};

}  // namespace morvi::ingame
