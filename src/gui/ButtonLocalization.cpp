/*
 * Puts a flag on a text button inside the pop-up's container. A click runs from the button's
 * SIGNAL_CLICK through a relay to SIGNAL_OPEN_LOCALIZATION, and the listener there does the rest.
 * The constructor gives the flag no texture, so the owner has to call _selectFlag to set one.
 */
#include "gui/ButtonLocalization.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::gui {

namespace {
constexpr std::int32_t ALIGN_RIGHT = 18;
}  // namespace

ButtonLocalization::ButtonLocalization(GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage), m_flag(StaticManager::_getSprite()) {
    m_flag->_setPivotOnTextureByPercent(0, 0);
    m_flag->_setScale(0.5, 0.5);
    m_flag->x(16);
    m_flag->y(16);
    m_container->_setLayerId(LayerConfig::POP_UP_SHOP);
    m_container->mouseChildren(true);
    m_button = std::make_unique<ButtonMorvi>(nullptr, MorviShape::SIZE_RECT_2, 14);
    // Relative to where ButtonMorvi put the label, y 25 and x 0, so it ends at 75 and -9.
    m_button->_text->y(m_button->_text->y() + 50);
    m_button->_text->x(m_button->_text->x() - 9);
    // Only the picture shrinks; the tap area keeps the background's full size.
    m_button->m_bgTexture->_getGraphics()->_setScale(0.86, 0.8);
    m_relays += relay(m_button->SIGNAL_CLICK, SIGNAL_OPEN_LOCALIZATION);
    m_button->_getGraphics()->addChild(*m_flag);
    m_container->addChild(*m_button->_getGraphics());
    // ButtonSoundControler takes 90 from the same anchor, so the two stand 90 apart.
    m_container->x(PositionManager::_getPosition(ALIGN_RIGHT).x - 180);
    m_container->y(0);
}

ButtonLocalization::~ButtonLocalization() {
    // The button empties its root as it goes, which frees the flag from it before the flag is
    // handed back.
    m_button.reset();
    StaticManager::_setSprite(m_flag);
}

void ButtonLocalization::_selectFlag(const std::string& lngID) {
    using N = config::BitmapkontextNames;
    using L = localisation::Localization;
    std::int32_t id = -1;
    if (lngID == L::_LNG_SLOVAK) id = N::flagSk;
    else if (lngID == L::_LNG_ENGLISH) id = N::flagGb;
    else if (lngID == L::_LNG_CZECH) id = N::flagCz;
    else if (lngID == L::_LNG_RUSSIAN) id = N::flagRu;
    else return;
    m_flag->_setTexture(config::GraphicsDatabase::_getTexture(id));
}

}  // namespace morvi::gui
