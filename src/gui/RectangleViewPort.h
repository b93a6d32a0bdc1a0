#pragma once
// An opening on the stage and the four strips around it: left and right span
// the whole height, top and bottom only the opening's width, so the five
// tile the stage. Nothing is clamped: past an edge a strip gets a negative
// extent and lies wholly off the stage.

#include <memory>

#include "platform/render/Rect.h"

namespace morvi::gui {

class RectangleViewPort {
public:
    explicit RectangleViewPort(const platform::Rect& stageSize);

    // Keeps this very rectangle (its owner may rewrite it and refresh).
    void _setViewPort(std::shared_ptr<platform::Rect> viewPort);
    void _refresh();

    std::shared_ptr<platform::Rect> _viewPort = std::make_shared<platform::Rect>();
    platform::Rect _left;
    platform::Rect _right;
    platform::Rect _top;
    platform::Rect _bottom;

private:
    platform::Rect m_stageSize;
};

}  // namespace morvi::gui
