/*
 * Switches a dialog between shown and hidden, and drives its optional scale-in from the stage's
 * frame signal while it is shown. _activate does the common work and leaves the display to the two
 * hooks, which subclasses may replace.
 */
#include "gui/PopUpAbstract.h"

#include "gui/StaticManager.h"

namespace morvi::gui {

namespace {
// Only ever counts up, so the order holds across every dialog of the run.
std::uint64_t g_openings = 0;
}  // namespace

PopUpAbstract::PopUpAbstract(GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : m_container(StaticManager::_getSpriteGUI(0)), m_guiManager(guiManager), m_globalStage(globalStage) {}

PopUpAbstract::~PopUpAbstract() {
    // Back to the pool, which also takes it off its layer.
    StaticManager::_setSpriteGUI(m_container);
}

void PopUpAbstract::_activate(bool activated) {
    // Keeps a repeated call from subscribing twice or raising the opening order.
    if (activated == m_activated) return;
    if (activated) {
        m_updateSlot = m_globalStage._onEnterFrame().connect([this] { o_update(); });
        // Incremented before use, so the first opening gets 1 and 0 stays free for never opened.
        m_openedOrder = ++g_openings;
        o_activated();
    } else {
        m_updateSlot.disconnect();
        o_deactivated();
    }
    m_activated = activated;
}

void PopUpAbstract::_setCovered(bool covered) { m_container->visible(!covered); }

void PopUpAbstract::_initFadeIn(foundation::ITransform* gnode, double positionX, double positionY, double width,
                                double height, double pivotX, double pivotY) {
    if (!m_fadeIn) {
        m_fadeIn = std::make_unique<FadeInComponent>();
        // Connected just once, with the component; relaying on every call would repeat the
        // completion signal.
        m_fadeInRelay = relay(m_fadeIn->SIGNAL_FADE_IN_COMPLETED, SIGNAL_FADE_IN_COMPLETED);
    }
    m_fadeIn->_setSettings(gnode, positionX, positionY, width, height, pivotX, pivotY);
}

void PopUpAbstract::_fadeIn() {
    if (m_fadeIn) m_fadeIn->_fadeIn();
}

// An override has to call this one, or the scale-in stands still.
void PopUpAbstract::o_update() {
    if (m_fadeIn) m_fadeIn->_update();
}

void PopUpAbstract::o_activated() { m_guiManager._getLayer()._addChild(m_container); }

void PopUpAbstract::o_deactivated() { m_guiManager._getLayer()._removeChild(m_container); }

}  // namespace morvi::gui
