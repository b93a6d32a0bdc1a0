/*
 * Wraps a transparent shape in a pooled GUI container and turns its clicks into SIGNAL_CLICK. The
 * shape belongs to this object, while the container is borrowed and goes back in the destructor.
 */
#include "gui/ButtonAreaInvisible.h"

#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

ButtonAreaInvisible::ButtonAreaInvisible(gstage::UserData userData, std::int32_t widht, std::int32_t height)
    : m_container(StaticManager::_getSpriteGUI(LayerConfig::SCREEN_BUTTON, nullptr, 0)),
      m_area(std::make_unique<ShapeClassic>(widht, height)),
      m_userData(std::move(userData)) {
    gstage::GSpriteElementary* g = m_area->_getGraphics();
    // The user data is read at click time, so _setUserData takes effect without connecting again.
    m_clickSlot = g->mouseClick().connect([this](const platform::NodeMouseEvent&) { SIGNAL_CLICK.dispatch(m_userData); });
    g->alpha(0);
    g->mouseEnabled(true);
    m_container->mouseChildren(true);
    m_container->addChild(*g);
}

ButtonAreaInvisible::~ButtonAreaInvisible() {
    // The shape goes first, while its parent container is still held.
    m_area.reset();
    StaticManager::_setSpriteGUI(m_container);
}

void ButtonAreaInvisible::_setUserData(gstage::UserData userData) { m_userData = std::move(userData); }

}  // namespace morvi::gui
