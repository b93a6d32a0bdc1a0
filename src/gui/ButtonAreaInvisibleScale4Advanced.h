#pragma once
// The blockers with a geometry of their own: everything but one rectangle is
// blocked. Shown and hidden in the GUI layers by its owner.

#include <memory>

#include "gui/ButtonAreaInvisibleScale4.h"
#include "gui/GUIManager.h"
#include "gui/RectangleViewPort.h"
#include "platform/render/Rect.h"

namespace morvi::gui {

class ButtonAreaInvisibleScale4Advanced : public ButtonAreaInvisibleScale4 {
public:
    explicit ButtonAreaInvisibleScale4Advanced(GUIManager& guiManager);
    ~ButtonAreaInvisibleScale4Advanced() override;

    void _setClickableRec(std::shared_ptr<platform::Rect> rectangle);
    // true: nothing blocked; false: all but the one-pixel square at the origin.
    void _setClicableAreaFullScreen(bool all);
    // Into its own GUI layer (6), or out of it.
    void _activated(bool activated);

private:
    RectangleViewPort m_viewPort;
    GUIManager& m_guiManager;
};

}  // namespace morvi::gui
