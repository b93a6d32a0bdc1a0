/*
 * Derives four strips from an opening held by shared pointer; they are worked out only in
 * _refresh, so a change written into the opening shows after the next call.
 */
#include "gui/RectangleViewPort.h"

namespace morvi::gui {

RectangleViewPort::RectangleViewPort(const platform::Rect& stageSize) : m_stageSize(stageSize) {}

void RectangleViewPort::_setViewPort(std::shared_ptr<platform::Rect> viewPort) {
    _viewPort = std::move(viewPort);
    _refresh();
}

void RectangleViewPort::_refresh() {
    const platform::Rect& v = *_viewPort;
    const double w = m_stageSize.width;
    const double h = m_stageSize.height;
    _left = {0, 0, v.x, h};
    // On a stage 800 wide, an opening at x 300 and 200 wide leaves a right strip from 500, 300
    // wide.
    _right = {v.x + v.width, 0, w - v.x - v.width, h};
    _top = {v.x, 0, v.width, v.y};
    _bottom = {v.x, v.y + v.height, v.width, h - v.y - v.height};
}

}  // namespace morvi::gui
