/*
 * Fades a veil while its opening moves: each update advances the animator first and the alpha
 * second. The animator's refresh signal leads to o_refreshView, which lays the same edges onto the
 * veil and the optional tap blockers, so picture and blocked area stay aligned. Activation puts
 * both on the GUI layer and deactivation takes them off.
 */
#include "gui/TutorialViewPortManager.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gui/LayerConfig.h"

namespace morvi::gui {

namespace {

// Above speed 1 the fade only nears its goal, so completion needs a margin: a goal of 1 is
// reported from about 0.94.
constexpr double kAlphaTolerance = 0.06;

platform::Rect stageRect() {
    using foundation::Constants;
    return {0, 0, foundation::ScreenMetrics::_stageDesignWidth(), foundation::ScreenMetrics::_windowDesignHeight()};
}

}  // namespace

TutorialViewPortManager::TutorialViewPortManager(GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                                 bool disableClickOnPlace)
    : PopUpAbstract(guiManager, globalStage),
      m_animator(stageRect(), TutorialViewPortAnimator::ALIGN_CENTER),
      m_veil(std::make_unique<Scale5Sprite>(
          config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::viewPortCircle))) {
    m_container->_setLayerId(LayerConfig::SCREEN_BUTTON);
    m_animator.SIGNAL_REFRESH_VIEW.add([this] { o_refreshView(); });
    // Veil and goal both start at 0, so an update before any goal is set already counts as
    // complete.
    m_veil->alpha(0);
    m_container->addChild(*m_veil);
    if (disableClickOnPlace) m_buttonArea = std::make_unique<ButtonAreaInvisibleScale4>();
}

TutorialViewPortManager::~TutorialViewPortManager() {
    // The veil leaves the pooled container before it goes.
    m_container->removeChild(*m_veil);
}

void TutorialViewPortManager::_setPosition(double posX, double posY, double speed, bool absoluteTimeInTick) {
    m_animator._setPosition(posX, posY, speed, absoluteTimeInTick);
}

void TutorialViewPortManager::_setViewPort(double width, double height, std::int32_t tickTime) {
    m_animator._setViewPort(width, height, tickTime);
}

void TutorialViewPortManager::_setStartAlpha(double alpha) {
    m_veil->alpha(alpha);
    m_dispatched = false;
}

void TutorialViewPortManager::_setEndAlpha(double alpha, double speedAlpha) {
    m_goalAlpha = alpha;
    m_alphaSpeed = speedAlpha;
    m_dispatched = false;
}

void TutorialViewPortManager::_disableButtonArea(bool active) {
    if (m_buttonArea) m_buttonArea->_getGraphics()->active(active);
}

void TutorialViewPortManager::o_activated() {
    if (m_buttonArea) m_guiManager._getLayer()._addChild(m_buttonArea->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
}

void TutorialViewPortManager::o_deactivated() {
    if (m_buttonArea) m_guiManager._getLayer()._removeChild(m_buttonArea->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
}

void TutorialViewPortManager::o_update() {
    m_animator._update();
    // Closes one m_alphaSpeed-th of the gap per update: from 0 towards 0.6 at 15, the first step
    // gives 0.04. A speed of 1 jumps to the goal; it must not be 0.
    const double alpha = m_veil->alpha() + (m_goalAlpha - m_veil->alpha()) / m_alphaSpeed;
    m_veil->alpha(alpha);
    if (std::abs(alpha - m_goalAlpha) <= kAlphaTolerance && !m_dispatched) {
        // Set before the dispatch, so a listener that sets a new goal re-arms the signal and is
        // not overwritten.
        m_dispatched = true;
        SIGNAL_ALPHA_COMPLETED.dispatch();
    }
}

void TutorialViewPortManager::o_refreshView() {
    const RectangleViewPort& g = m_animator._rectangleViewPort;
    // The two calls take the edges in different orders: top, left, right, bottom here, but top,
    // bottom, left, right for the blockers.
    m_veil->_refreshPositions(g._top, g._left, g._right, g._bottom, *g._viewPort);
    if (m_buttonArea) m_buttonArea->_setPositions(g._top, g._bottom, g._left, g._right);
}

}  // namespace morvi::gui
