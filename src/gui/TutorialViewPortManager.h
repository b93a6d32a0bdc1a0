#pragma once
// The tutorial spotlight: a veil over the GUI with one opening that glides and
// resizes, fading towards a goal alpha, with blockers that swallow taps
// outside the opening. The veil lies in GUI layer 0, the blockers in layer 6.

#include <memory>

#include "foundation/IGlobalStage.h"
#include "gui/ButtonAreaInvisibleScale4.h"
#include "gui/GUIManager.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale5Sprite.h"
#include "gui/TutorialViewPortAnimator.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class TutorialViewPortManager : public PopUpAbstract {
public:
    TutorialViewPortManager(GUIManager& guiManager, foundation::IGlobalStage& globalStage, bool disableClickOnPlace);
    ~TutorialViewPortManager() override;

    void _setPosition(double posX, double posY, double speed = 0, bool absoluteTimeInTick = false);
    void _setViewPort(double width, double height, std::int32_t tickTime = 0);
    // Both re-arm SIGNAL_ALPHA_COMPLETED.
    void _setStartAlpha(double alpha);
    void _setEndAlpha(double alpha, double speedAlpha = 15);
    // Whether the blockers take taps; kept across hiding and showing.
    void _disableButtonArea(bool active);

    // Once per re-arm, on the first update that ends within 0.06 of the goal.
    platform::Signal<> SIGNAL_ALPHA_COMPLETED;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    void o_refreshView();

    std::unique_ptr<ButtonAreaInvisibleScale4> m_buttonArea;
    TutorialViewPortAnimator m_animator;
    std::unique_ptr<Scale5Sprite> m_veil;
    double m_goalAlpha = 0;
    double m_alphaSpeed = 15;
    bool m_dispatched = false;
};

}  // namespace morvi::gui
