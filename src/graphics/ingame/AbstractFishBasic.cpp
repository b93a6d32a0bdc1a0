/*
 * Builds a view from three parts that are placed separately: the root node with the picture, the
 * tap rectangle and the ice. _init takes the picture and the rectangle, then the base puts the
 * root in its layer. Position changes are passed to each part, and _update moves the ice towards
 * frozen or thawed. _remove gives the nodes back to the pool and drops the listeners.
 */
#include "graphics/ingame/AbstractFishBasic.h"

#include "graphics/Textures.h"
#include "gstage/ButtonPlaceManager.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

using gstage::LayerDepthConfiguration;

void AbstractFishBasic::o_takeFishTexture() {
    if (!_m_sprite) return;
    m_fishTexture = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, nullptr);
    if (m_graphics) m_graphics->addChild(*m_fishTexture);
}

void AbstractFishBasic::o_takeButton(std::int32_t width, std::int32_t height, bool putBack) {
    if (!_m_button) return;
    m_button = _m_button->_addRectangle(gstage::UserData(static_cast<AbstractFishBasic*>(this)), width, height,
                                        putBack);
    m_button->_signalMouseDown().add([this](const gstage::UserData&, bool flag) { SIGNAL_CLICK_DOWN.dispatch(this, flag); });
    m_button->_signalMouseUp().add([this](const gstage::UserData&, bool flag) { SIGNAL_CLICK_UP.dispatch(this, flag); });
}

void AbstractFishBasic::o_showFreeze(bool frozen) {
    // Repeating a freeze would start the ice again from alpha 0, so an unchanged state stops here.
    if (frozen == m_freezeShown) return;
    m_freezeShown = frozen;
    _setFreeze(frozen);
}

void AbstractFishBasic::_init() {
    o_takeFishTexture();
    o_takeButton(TAP_SIZE, TAP_SIZE);
    AbstractInteractive::_init();
}

void AbstractFishBasic::_setFreeze(bool disable) {
    if (m_button) m_button->active(!disable);
    m_freeze = disable;
    // A thaw ends here; _update fades the ice out over the next frames, and the node is kept for a
    // later freeze.
    if (!disable || !_m_sprite) return;
    if (!m_ice) m_ice = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, Textures::_byName("ice"));
    m_ice->alpha(0);
    m_ice->_setScale(0.5, 0.5);
    m_ice->x(_getPixelX());
    m_ice->y(_getPixelY());
    if (_m_layer) _m_layer->_addChild(*m_ice);
    m_ice->active(true);
}

void AbstractFishBasic::_update() {
    if (m_ice) {
        if (m_freeze) {
            // Alpha closes an eighth of the gap per update (0, 0.125, 0.234) and the scale a fifth
            // (0.5, 0.6, 0.68).
            m_ice->alpha(m_ice->alpha() + (1 - m_ice->alpha()) / 8);
            const double s = m_ice->scaleX() + (1 - m_ice->scaleX()) / 5;
            m_ice->_setScale(s, s);
        } else if (m_ice->active()) {
            m_ice->alpha(m_ice->alpha() + (0 - m_ice->alpha()) / 6);
            const double s = m_ice->scaleX() + (2 - m_ice->scaleX()) / 4;
            m_ice->_setScale(s, s);
            // The fade nears 0 by ever smaller steps, so a threshold ends it. From alpha 1 that
            // takes 20 updates.
            if (m_ice->alpha() <= 0.03) m_ice->active(false);
        }
    }
    AbstractInteractive::_update();
}

void AbstractFishBasic::_remove() {
    // The base _remove clears the root pointer, so a second call ends here.
    if (!m_graphics) return;
    if (m_button) {
        gstage::GuiButton* button = m_button;
        // The member is cleared first, so code run by the button's removal already finds no
        // button.
        m_button = nullptr;
        button->_remove();
    }
    if (_m_sprite) {
        if (m_fishTexture) _m_sprite->_setObject(m_fishTexture);
        if (m_ice) _m_sprite->_setObject(m_ice);
    }
    m_fishTexture = nullptr;
    m_ice = nullptr;
    SIGNAL_CLICK_DOWN.removeAll();
    SIGNAL_CLICK_UP.removeAll();
    AbstractInteractive::_remove();
}

void AbstractFishBasic::_setPosition(double x, double y) {
    if (m_button) {
        m_button->x(x);
        m_button->y(y);
    }
    // A view frozen before it was placed keeps its ice on it.
    if (m_ice && m_freeze) {
        m_ice->x(x);
        m_ice->y(y);
    }
    AbstractInteractive::_setPosition(x, y);
}

void AbstractFishBasic::_goTopLayer() {
    if (m_button && _m_layer) _m_layer->_addChild(*m_button);
    AbstractInteractive::_goTopLayer();
}

}  // namespace morvi::graphics
