#pragma once
// An invisible tap rectangle in the GUI layers, carrying the owner's data.

#include <cstdint>
#include <memory>

#include "gstage/UserData.h"
#include "gui/GSpriteGUI.h"
#include "gui/ShapeClassic.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonAreaInvisible {
public:
    explicit ButtonAreaInvisible(gstage::UserData userData = {}, std::int32_t widht = 120, std::int32_t height = 38);
    ~ButtonAreaInvisible();
    ButtonAreaInvisible(const ButtonAreaInvisible&) = delete;
    ButtonAreaInvisible& operator=(const ButtonAreaInvisible&) = delete;

    void _setUserData(gstage::UserData userData);
    // The caller adds it to a GUI layer or container and places it.
    GSpriteGUI* _getGraphics() const { return m_container; }

    // A click on the area, with the user data (empty when none).
    platform::Signal<const gstage::UserData&> SIGNAL_CLICK;

private:
    GSpriteGUI* m_container;
    std::unique_ptr<ShapeClassic> m_area;
    gstage::UserData m_userData;
    // The pooled sprites outlive this: their clicks must not reach it any more.
    platform::Connection m_clickSlot;
};

}  // namespace morvi::gui
