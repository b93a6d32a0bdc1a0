/*
 * Builds a tap shape of the screen's size inside a pooled container and relays the shape's clicks
 * to SIGNAL_CLICK. The container is not put into a layer here; the owner does that through
 * _getGraphics.
 */
#include "gui/FullScreenButton.h"

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

namespace {

std::int32_t designPixels(std::int32_t screenPixels) {
    // The cast drops the fraction: 1281 screen pixels at a zoom of 0.5 give 640.
    return static_cast<std::int32_t>(screenPixels * foundation::ScreenMetrics::_cameraZoom());
}

}  // namespace

// Depth -1 reaches below the band of its layer, under every tap area there.
FullScreenButton::FullScreenButton()
    : m_container(StaticManager::_getSpriteGUI(LayerConfig::SCREEN_BUTTON, nullptr, -1)),
      m_area(std::make_unique<ShapeClassic>(designPixels(foundation::Constants::_STAGE_WIDTH),
                                            static_cast<std::int32_t>(foundation::ScreenMetrics::_windowDesignHeight()),
                                            0x00FFFF)) {
    gstage::GSpriteElementary* g = m_area->_getGraphics();
    m_clickSlot = relay(g->mouseClick(), SIGNAL_CLICK);
    g->alpha(0);
    g->mouseEnabled(true);
    m_container->mouseChildren(true);
    m_container->addChild(*g);
}

FullScreenButton::~FullScreenButton() {
    // The shape is a child of the container, so it goes before the container returns to the pool.
    m_area.reset();
    StaticManager::_setSpriteGUI(m_container);
}

}  // namespace morvi::gui
