#include "popUp/PopUpMessageOnScreen.h"

#include "fonts/GFont.h"
#include "gui/LayerConfig.h"

namespace morvi::popUp {

PopUpMessageOnScreen::PopUpMessageOnScreen(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage), m_text(fonts::GFont::_getFontMorviYellow(26)) {
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_text->_width(WIDTH);
    m_text->_alignC();
    m_container->addChild(*m_text);
}

PopUpMessageOnScreen::~PopUpMessageOnScreen() { m_container->removeChildren(); }

void PopUpMessageOnScreen::_setTextOnScreen(double x, double y, std::uint32_t color) {
    m_text->x(x);
    m_text->y(y);
    m_text->_colorRedraw(color);
}

}  // namespace morvi::popUp
