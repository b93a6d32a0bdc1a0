/*
 * Surrounds an opening with four transparent shapes in one pooled GUI container, all feeding the
 * same click signal. The shapes start as placeholders, so _setPositions has to be called before
 * they cover the strips, and again whenever the opening moves.
 */
#include "gui/ButtonAreaInvisibleScale4.h"

#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "platform/data/IntCast.h"

namespace morvi::gui {

ButtonAreaInvisibleScale4::ButtonAreaInvisibleScale4(gstage::UserData userData)
    : m_container(StaticManager::_getSpriteGUI(LayerConfig::VERSION_POPUP, nullptr, 0)),
      m_userData(std::move(userData)) {
    m_container->mouseChildren(true);
    for (std::size_t i = 0; i < m_blockers.size(); ++i) {
        // The size of 1 by 1 is only a start; _setPositions gives the real one.
        m_blockers[i] = std::make_unique<ShapeClassic>(1, 1);
        gstage::GSpriteElementary* g = m_blockers[i]->_getGraphics();
        g->alpha(0);
        g->mouseEnabled(true);
        // The signal carries only the shared user data, so a listener cannot tell which strip was
        // clicked.
        m_clickSlots[i] =
            g->mouseClick().connect([this](const platform::NodeMouseEvent&) { SIGNAL_CLICK.dispatch(m_userData); });
        m_container->addChild(*g);
    }
}

ButtonAreaInvisibleScale4::~ButtonAreaInvisibleScale4() {
    // The shapes are released before the container that holds them goes back to the pool.
    for (auto& blocker : m_blockers) blocker.reset();
    StaticManager::_setSpriteGUI(m_container);
}

void ButtonAreaInvisibleScale4::_setPositions(const platform::Rect& top, const platform::Rect& bottom,
                                              const platform::Rect& left, const platform::Rect& right) {
    // The order must match the parameters, as the index pairs each rectangle with its blocker.
    const platform::Rect* rects[] = {&top, &bottom, &left, &right};
    for (std::size_t i = 0; i < m_blockers.size(); ++i) {
        ShapeClassic& shape = *m_blockers[i];
        shape._getGraphics()->x(rects[i]->x);
        shape._getGraphics()->y(rects[i]->y);
        // Only the size becomes whole: a strip at x 10.5 with width 20.9 stays at 10.5 and gets
        // width 20, and a width of 0.6 becomes 0.
        shape._setSize(platform::IntCast::toInt32(rects[i]->width), platform::IntCast::toInt32(rects[i]->height));
    }
}

void ButtonAreaInvisibleScale4::_setUserData(gstage::UserData userData) { m_userData = std::move(userData); }

}  // namespace morvi::gui
