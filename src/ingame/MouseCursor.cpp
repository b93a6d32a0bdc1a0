/*
 * Moves a hand picture with the pointer and plays a short pulse on it, all from one frame handler.
 * The listeners only change flags or restart the pulse; o_update does the moving, scaling and
 * fading. The hand sits in a container that takes position and pulse scale, while flashes hang on
 * the root, so they stay where they were made and show even when the hand is hidden.
 */
#include "ingame/MouseCursor.h"

#include <cmath>
#include <numbers>

#include "config/BitmapkontextNames.h"
#include "foundation/ScreenMetrics.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::ingame {

using gui::StaticManager;

MouseCursor::MouseCursor(foundation::IGlobalStage& globalStage)
    : m_globalStage(globalStage),
      m_root(StaticManager::_getSpriteGUI(gui::LayerConfig::CURSOR)),
      m_container(StaticManager::_getSprite()),
      m_hand(StaticManager::_getSprite()) {
    m_hand->_setPivotOnTextureByPercent(0.42, 0.1);
    m_hand->_setTexture(HudTexture::_get(config::BitmapkontextNames::handCursor));
    m_hand->rotation(-0.75);
    m_hand->_setScale(0.4, 0.4);
    m_container->addChild(*m_hand);
    m_root->addChild(*m_container);
    // The callbacks are kept as members because the destructor must pass the same ones to remove
    // the listeners, which capture this object.
    m_down = foundation::EventCallback([this](const platform::StageEvent&) {
        if (m_pressesPulse) o_startPulse();
    });
    m_key = foundation::EventCallback([this](const platform::StageEvent& e) {
        if (e.keyCode == KEY_TOGGLE_HAND) m_container->visible(!m_container->visible());
        if (e.keyCode == KEY_PULSE) o_startPulse();
        if (e.keyCode == KEY_TOGGLE_PRESSES) m_pressesPulse = !m_pressesPulse;
    });
    m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_down);
    m_globalStage._addEventListener(platform::StageEvent::KEY_DOWN, m_key);
    m_frameSlot = m_globalStage._onEnterFrame().connect([this] { o_update(); });
}

MouseCursor::~MouseCursor() {
    m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_down);
    m_globalStage._removeEventListener(platform::StageEvent::KEY_DOWN, m_key);
    for (const Flash& flash : m_flashes) StaticManager::_setSprite(flash.sprite);
    m_container->removeChildren();
    m_root->removeChildren();
    StaticManager::_setSprite(m_hand);
    StaticManager::_setSprite(m_container);
    StaticManager::_setSpriteGUI(m_root);
}

void MouseCursor::o_startPulse() {
    // All three are reset together. A press within the first six frames of a pulse restarts it
    // before its flashes appear, so quick presses can share one set.
    m_phase = 0;
    m_pulseDone = false;
    m_flashed = false;
}

void MouseCursor::o_flash(bool growing) {
    gstage::GSpriteElementary* sprite = StaticManager::_getSprite(HudTexture::_get(config::BitmapkontextNames::achAura));
    sprite->blendMode(platform::BlendMode::Add);
    sprite->x(m_globalStage._mouseX() * foundation::ScreenMetrics::_cameraZoom());
    sprite->y(m_globalStage._mouseY() * foundation::ScreenMetrics::_cameraZoom());
    m_root->addChild(*sprite);
    m_flashes.push_back({sprite, growing});
}

void MouseCursor::o_update() {
    m_container->x(m_globalStage._mouseX() * foundation::ScreenMetrics::_cameraZoom());
    m_container->y(m_globalStage._mouseY() * foundation::ScreenMetrics::_cameraZoom());
    if (!m_pulseDone) {
        // The scale dips from 1.5 to about 0.9 and back. The flashes come on frame 7, when the
        // phase is 1.75 and just past the quarter turn; the pulse ends on frame 13 at 3.25,
        // leaving the hand at about 1.56.
        m_phase += 0.25;
        const double scale = 1.5 - 0.6 * std::sin(m_phase);
        m_container->_setScale(scale, scale);
        if (m_phase > std::numbers::pi / 2 && !m_flashed) {
            m_flashed = true;
            o_flash(false);
            o_flash(false);
            o_flash(true);
            o_flash(true);
        }
        if (m_phase > std::numbers::pi) m_pulseDone = true;
    }
    // Going backwards lets a finished flash be erased without skipping a neighbour.
    for (std::size_t i = m_flashes.size(); i-- > 0;) {
        Flash& flash = m_flashes[i];
        gstage::GSpriteElementary* s = flash.sprite;
        const double change = flash.growing ? 0.05 : -0.05;
        // From full alpha a growing flash lasts about 10 frames and a shrinking one about 20.
        s->alpha(s->alpha() - (flash.growing ? 0.1 : 0.05));
        s->_setScale(s->scaleX() + change, s->scaleY() + change);
        if (s->alpha() <= 0) {
            StaticManager::_setSprite(s);
            m_flashes.erase(m_flashes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace morvi::ingame
