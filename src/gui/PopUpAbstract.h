#pragma once
// The base of every dialog and overlay: a container in the GUI layers that it
// shows and hides, and a per-frame update from the stage hub while shown.

#include <cstdint>
#include <memory>

#include "foundation/IGlobalStage.h"
#include "gui/FadeInComponent.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class PopUpAbstract {
public:
    // The container comes from the shared GUI pool, on GUI layer 0.
    PopUpAbstract(GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    virtual ~PopUpAbstract();
    PopUpAbstract(const PopUpAbstract&) = delete;
    PopUpAbstract& operator=(const PopUpAbstract&) = delete;

    // Showing subscribes the update, then o_activated; hiding unsubscribes,
    // then o_deactivated. The flag changes last, so the hooks still see the
    // old state. The current state again does nothing.
    virtual void _activate(bool activated);
    bool _getActivated() const { return m_activated; }
    // Rises with every opening of any dialog: the one opened last, the
    // front-most, has the highest. 0 before its first opening.
    std::uint64_t _getOpenedOrder() const { return m_openedOrder; }
    // Drawn or not while it stays shown: a dialog over it may cover it.
    void _setCovered(bool covered);

    // The first call makes the scale-in; every call gives it its node and box.
    virtual void _initFadeIn(foundation::ITransform* gnode, double positionX, double positionY, double width,
                             double height, double pivotX, double pivotY);
    // Restarts the scale-in; nothing before _initFadeIn.
    virtual void _fadeIn();

    // The scale-in has ended.
    platform::Signal<> SIGNAL_FADE_IN_COMPLETED;

protected:
    virtual void o_activated();
    virtual void o_deactivated();
    // Advances the scale-in.
    virtual void o_update();

    GSpriteGUI* m_container;
    GUIManager& m_guiManager;
    foundation::IGlobalStage& m_globalStage;
    bool m_activated = false;

private:
    std::uint64_t m_openedOrder = 0;
    std::unique_ptr<FadeInComponent> m_fadeIn;
    platform::Connection m_updateSlot, m_fadeInRelay;
};

}  // namespace morvi::gui
