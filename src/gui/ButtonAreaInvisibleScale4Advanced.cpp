/*
 * Keeps input out of everything but one rectangle. The rectangle is handed to m_viewPort, and the
 * edges read back from it are passed to _setPositions. Geometry and display are separate: setting
 * a rectangle does not show the blockers, and _activated only puts m_container into the GUI layer
 * or takes it out.
 */
#include "gui/ButtonAreaInvisibleScale4Advanced.h"

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"

namespace morvi::gui {

namespace {

// The screen in design pixels.
platform::Rect stageRect() {
    using foundation::Constants;
    return {0, 0, foundation::ScreenMetrics::_stageDesignWidth(), foundation::ScreenMetrics::_windowDesignHeight()};
}

}  // namespace

ButtonAreaInvisibleScale4Advanced::ButtonAreaInvisibleScale4Advanced(GUIManager& guiManager)
    : m_viewPort(stageRect()), m_guiManager(guiManager) {}

ButtonAreaInvisibleScale4Advanced::~ButtonAreaInvisibleScale4Advanced() = default;

void ButtonAreaInvisibleScale4Advanced::_setClickableRec(std::shared_ptr<platform::Rect> rectangle) {
    // The pointer is moved away here, so the edges have to come from m_viewPort afterwards.
    m_viewPort._setViewPort(std::move(rectangle));
    _setPositions(m_viewPort._top, m_viewPort._bottom, m_viewPort._left, m_viewPort._right);
}

void ButtonAreaInvisibleScale4Advanced::_setClicableAreaFullScreen(bool all) {
    const platform::Rect stage = stageRect();
    _setClickableRec(std::make_shared<platform::Rect>(all ? stage : platform::Rect{0, 0, 1, 1}));
}

void ButtonAreaInvisibleScale4Advanced::_activated(bool activated) {
    if (activated) {
        m_guiManager._getLayer()._addChild(m_container);
    } else {
        m_guiManager._getLayer()._removeChild(m_container);
    }
}

}  // namespace morvi::gui
