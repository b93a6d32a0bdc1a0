/*
 * Moves an icon, a range sprite and a patch of cell markers with the pointer. _showCursorByValues
 * builds the markers from the place table; _update then puts the icon and range at the pointer and
 * snaps the marker holder to the grid. The holder and the markers' visibility are refreshed just
 * when the cell changes or at a regular tick. Markers come from the StaticManager pool and go back
 * when the cursor is hidden, shown anew or destroyed.
 */
#include "ingame/CursorAnimator.h"

#include "config/BitmapkontextNames.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gstage/GStageHelper.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using foundation::Constants;
using gui::StaticManager;

CursorAnimator::CursorAnimator(foundation::IGlobalStage& globalStage)
    : m_globalStage(globalStage),
      m_shiftX(Constants::_SHIFT_MOUSE_CURSOR_X),
      m_shiftY(Constants::_SHIFT_MOUSE_CURSOR_Y),
      m_root(StaticManager::_getSprite()),
      m_holder(StaticManager::_getSprite()),
      m_range(StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::shield_technic))),
      m_icon(StaticManager::_getSprite()) {
    m_root->addChild(*m_holder);
    m_root->addChild(*m_range);
    m_root->addChild(*m_icon);
    m_range->visible(false);
    m_icon->_setPivotOnTextureByPercent(0, 0);
    m_root->visible(false);
}

CursorAnimator::~CursorAnimator() {
    o_clearMarkers();
    m_root->removeChildren();
    StaticManager::_setSprite(m_icon);
    StaticManager::_setSprite(m_range);
    StaticManager::_setSprite(m_holder);
    StaticManager::_setSprite(m_root);
}

void CursorAnimator::_showCursor(const CursorAnimatorDefinition& definition) {
    _showCursorByValues(definition._iconId, definition._range, definition._place);
}

void CursorAnimator::_showCursorByValues(std::int32_t iconId, double range,
                                         const std::vector<std::vector<double>>& place) {
    m_shown = true;
    m_root->visible(true);
    // Forgetting the last cell makes the _update at the end place the markers even if the pointer
    // has not moved.
    m_lastX = NONE;
    m_lastY = NONE;
    m_icon->_setTexture(HudTexture::_get(iconId));
    if (range == 0) {
        m_range->visible(false);
    } else {
        m_range->visible(true);
        // The range is a radius, so the sprite spans twice that in both directions.
        m_range->_width(2 * range);
        m_range->_height(2 * range);
    }
    o_clearMarkers();
    m_place = place;
    if (!m_place.empty()) {
        m_width = static_cast<std::int32_t>(m_place.front().size());
        m_height = static_cast<std::int32_t>(m_place.size());
        // Whole-number halves: a patch 3 wide is anchored at column 1, one 4 wide at column 2.
        m_anchorX = m_width / 2;
        m_anchorY = m_height / 2;
        const std::int32_t pitch = Constants::_TILE_SIZE + Constants::_TILE_SPACE;
        for (std::size_t r = 0; r < m_place.size(); ++r) {
            for (std::size_t c = 0; c < m_place[r].size(); ++c) {
                // Cells of 0 or less get a sprite too, without a texture, so that m_markers keeps
                // the same order and count as the table walk in _update.
                gstage::GSpriteElementary* marker = StaticManager::_getSprite();
                marker->_setPivotOnTextureByPercent(0, 0);
                marker->x(static_cast<double>(c) * pitch);
                marker->y(static_cast<double>(r) * pitch);
                const double v = m_place[r][c];
                if (v > 0) {
                    marker->alpha(v);
                    marker->_setTexture(HudTexture::_get(BitmapkontextNames::greenDeployArea));
                    if (marker->_getGTexture())
                        gstage::GStageHelper::_setSize(*marker, Constants::_TILE_SIZE, Constants::_TILE_SIZE);
                }
                m_holder->addChild(*marker);
                m_markers.push_back(marker);
            }
        }
    }
    _update();
}

void CursorAnimator::_hideCursor() {
    m_shown = false;
    o_clearMarkers();
    m_root->visible(false);
}

void CursorAnimator::o_clearMarkers() {
    for (gstage::GSpriteElementary* marker : m_markers) StaticManager::_setSprite(marker);
    m_markers.clear();
}

void CursorAnimator::_update() {
    if (!m_shown) return;
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    const double pointerX = m_globalStage._mouseX() * zoom + m_shiftX;
    const double pointerY = m_globalStage._mouseY() * zoom + m_shiftY;
    // The patch's top-left cell: with the pointer in column 5 and a 3-wide patch, ax is 4 and
    // columns 4 to 6 are covered.
    const std::int32_t ax = Constants::_getGridX(pointerX) - m_anchorX;
    const std::int32_t ay = Constants::_getGridY(pointerY) - m_anchorY;
    m_icon->x(m_globalStage._mouseX() * zoom - 30);
    m_icon->y(m_globalStage._mouseY() * zoom - 30);
    m_range->x(m_icon->x());
    m_range->y(m_icon->y());
    ++m_updates;
    // The icon and range have moved already; the rest is skipped while the cell stays the same,
    // except on each AUTO_REFRESH_TICK-th update.
    if (ax == m_lastX && ay == m_lastY && m_updates % AUTO_REFRESH_TICK != 0) return;
    m_lastX = ax;
    m_lastY = ay;
    const std::int32_t pitch = Constants::_TILE_SIZE + Constants::_TILE_SPACE;
    m_holder->x(ax * pitch + Constants::_SHIFT_X - 3);
    m_holder->y(ay * pitch + Constants::_SHIFT_Y - 1);
    std::size_t index = 0;
    for (std::size_t r = 0; r < m_place.size(); ++r) {
        // index advances in the loop header, so the continue below for unmarked cells keeps it in
        // step.
        for (std::size_t c = 0; c < m_place[r].size(); ++c, ++index) {
            if (m_place[r][c] <= 0 || index >= m_markers.size()) continue;
            // Tested per cell, so a patch hanging over the grid's edge shows just the part inside.
            const bool onGrid = Constants::_inGridArea(ax + static_cast<std::int32_t>(c), ay + static_cast<std::int32_t>(r));
            m_markers[index]->visible(onGrid);
        }
    }
}

}  // namespace morvi::ingame
