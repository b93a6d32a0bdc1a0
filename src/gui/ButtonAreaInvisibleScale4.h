#pragma once
// Four invisible tap blockers on the strips around an opening: a tap on a
// strip is taken and goes no further, a tap in the opening passes below.
// They sit in a GUI sprite of their own on GUI layer 6.

#include <array>
#include <memory>

#include "gstage/UserData.h"
#include "gui/GSpriteGUI.h"
#include "gui/ShapeClassic.h"
#include "platform/render/Rect.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonAreaInvisibleScale4 {
public:
    explicit ButtonAreaInvisibleScale4(gstage::UserData userData = {});
    virtual ~ButtonAreaInvisibleScale4();
    ButtonAreaInvisibleScale4(const ButtonAreaInvisibleScale4&) = delete;
    ButtonAreaInvisibleScale4& operator=(const ButtonAreaInvisibleScale4&) = delete;

    // Sizes are cut toward zero, so a strip under a pixel wide blocks nothing.
    void _setPositions(const platform::Rect& top, const platform::Rect& bottom, const platform::Rect& left,
                       const platform::Rect& right);
    void _setUserData(gstage::UserData userData);
    GSpriteGUI* _getGraphics() const { return m_container; }

    // A blocker was clicked; carries the user data (empty when none).
    platform::Signal<const gstage::UserData&> SIGNAL_CLICK;

protected:
    GSpriteGUI* m_container;

private:
    // Top, bottom, left, right.
    std::array<std::unique_ptr<ShapeClassic>, 4> m_blockers;
    gstage::UserData m_userData;
    // The pooled sprites outlive this: their clicks must not reach it any more.
    std::array<platform::Connection, 4> m_clickSlots;
};

}  // namespace morvi::gui
