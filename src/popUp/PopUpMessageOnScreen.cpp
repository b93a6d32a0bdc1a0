/*
 * Puts a single centred text field into a container on the LEVEL_COMPLETED layer and lets the
 * caller move and recolour it.
 */
#include "popUp/PopUpMessageOnScreen.h"

#include "fonts/GFont.h"
#include "gui/LayerConfig.h"

namespace morvi::popUp {

PopUpMessageOnScreen::PopUpMessageOnScreen(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage), m_text(fonts::GFont::_getFontMorviYellow(TEXT_SIZE)) {
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_text->_width(TEXT_WIDTH);
    m_text->_alignC();
    m_container->addChild(*m_text);
}

PopUpMessageOnScreen::~PopUpMessageOnScreen() {
    _activate(false);
    m_container->removeChildren();
}

void PopUpMessageOnScreen::_setTextOnScreen(double x, double y, std::uint32_t colour) {
    // The field is placed by its left edge, so half its width comes off: x 640 puts it at 400.
    m_text->x(x - TEXT_WIDTH / 2.0);
    m_text->y(y);
    m_text->_colorRedraw(colour);
}

}  // namespace morvi::popUp
