/*
 * Holds the root node from construction to _remove and keeps its pixel position in step with the
 * grid cell in the record. Because the root exists so early, a subclass can attach children to it
 * before calling the base _init, which puts it in the layer.
 */
#include "graphics/ingame/AbstractInteractive.h"

#include "foundation/Constants.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

using foundation::Constants;
using gstage::LayerDepthConfiguration;

AbstractInteractive::AbstractInteractive() {
    if (_m_sprite) m_graphics = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, nullptr);
}

void AbstractInteractive::_init() {
    Animation::_init();
    if (m_graphics && _m_layer) _m_layer->_addChild(*m_graphics);
}

void AbstractInteractive::_remove() {
    if (m_graphics && _m_sprite) _m_sprite->_setObject(m_graphics);
    // Null marks the view as released; AbstractFishBasic tests it to ignore a second removal.
    m_graphics = nullptr;
    Animation::_remove();
}

void AbstractInteractive::_setPosition(double x, double y) {
    m_xPixel = x;
    m_yPixel = y;
    if (m_graphics) {
        m_graphics->x(x);
        m_graphics->y(y);
    }
    o_refreshSettings();
}

void AbstractInteractive::o_refreshSettings() {
    const engine::SettingsPtr record = _getSettings();
    // A view without a record, as with the default _getSettings, keeps just its pixel position.
    if (!record) return;
    record->_xGrid = Constants::_getGridX(m_xPixel);
    record->_yGrid = Constants::_getGridY(m_yPixel);
}

void AbstractInteractive::_goTopLayer() {
    if (m_graphics && _m_layer) _m_layer->_addChild(*m_graphics);
}

}  // namespace morvi::graphics
