/*
 * Flies a shot along its direction and then shrinks it away. _initSettings turns the move number
 * into an angle and a direction vector, and _update follows that vector until _fadeOut switches it
 * to one of two endings. When the height is used up, the view removes itself.
 */
#include "graphics/ingame/FishShotClassic.h"

#include <algorithm>
#include <numbers>

#include "foundation/Constants.h"
#include "graphics/Textures.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

using foundation::Constants;

FishShotClassic::FishShotClassic(std::shared_ptr<engine::FishShotVO> settings) : m_settings(std::move(settings)) {}

double FishShotClassic::_rotationFor(std::int32_t move) {
    // Move 1 gives pi/4 and move 2 gives pi/2. Anything outside 1 to 7 counts as 8, a full turn,
    // which points like angle 0.
    return (move >= 1 && move <= 7 ? move : 8) * std::numbers::pi / 4;
}

double FishShotClassic::_speedFor(const engine::FishShotVO& settings) {
    // The max guards against dividing by 0 ticks.
    const double speed = static_cast<double>(Constants::_TILE_SIZE + Constants::_TILE_SPACE) /
                         std::max<std::int32_t>(1, settings._timeInTick);
    // Odd moves are diagonals, whose cells lie about 1.4142 times further apart: 6 pixels per tick
    // become about 8.5, so the time per cell stays equal.
    return settings._move % 2 != 0 ? speed * 1.4142 : speed;
}

void FishShotClassic::_init() {
    o_takeFishTexture();
    AbstractInteractive::_init();
    if (!m_graphics) return;
    m_graphics->alpha(0.2);
    m_graphics->_setScale(0.2, 0.2);
}

void FishShotClassic::_initSettings() {
    if (!m_settings || !m_graphics) return;
    m_graphics->_setTexture(Textures::_byName(o_picture()));
    const double r = _rotationFor(m_settings->_move);
    m_graphics->rotation(r);
    m_directionVector = foundation::MathGeometric::_getVectorByAngle(r);
}

void FishShotClassic::_fadeOut(bool outOfMap) {
    m_fadeOut = true;
    m_outOfMap = outOfMap;
}

void FishShotClassic::_update() {
    if (!m_graphics || !m_settings) return;
    m_speedOnTick = _speedFor(*m_settings);
    if (!m_fadeOut) {
        if (m_graphics->alpha() < 1) m_graphics->alpha(m_graphics->alpha() + 0.2);
        if (m_graphics->scaleY() < 1) m_graphics->_setScale(m_graphics->scaleX() + 0.1, m_graphics->scaleY() + 0.1);
        _setPosition(_getPixelX() + m_speedOnTick * m_directionVector.x,
                     _getPixelY() + m_speedOnTick * m_directionVector.y);
        AbstractFishBasic::_update();
        return;
    }
    // Off the map the shot shrinks where it is, in about 5 ticks from full size. Otherwise it is
    // pinned to its record's cell and spins away in about 18.
    if (m_outOfMap) {
        m_graphics->_setScale(m_graphics->scaleX() - 0.2, m_graphics->scaleY() - 0.2);
        m_graphics->alpha(m_graphics->alpha() - 0.2);
    } else {
        _setPosition(Constants::_getPixelX(m_settings->_xGrid), Constants::_getPixelY(m_settings->_yGrid));
        m_graphics->_setScale(m_graphics->scaleX() - 0.058, m_graphics->scaleY() - 0.058);
        m_graphics->rotation(m_graphics->rotation() + 0.1);
    }
    // The height decides because FishShotAlien rewrites the width each tick. Removal comes last,
    // after the final use of m_graphics.
    if (m_graphics->scaleY() <= 0) AbstractFishBasic::_remove();
}

}  // namespace morvi::graphics
