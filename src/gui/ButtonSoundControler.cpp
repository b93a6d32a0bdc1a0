/*
 * Puts a volume icon on a text button inside the pop-up's container. A click only sends
 * SIGNAL_CHANGE_SOUND_MODEL; the icon stays as it is until _soundModel is called with the new
 * mode. The constructor gives the icon no texture, so one call is needed at the start too.
 */
#include "gui/ButtonSoundControler.h"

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

ButtonSoundControler::ButtonSoundControler(GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage), m_icon(StaticManager::_getSprite()) {
    m_icon->_setPivotOnTextureByPercent(0, 0);
    m_icon->_setScale(0.85, 0.85);
    m_icon->_setOffsetScale(1 / 1.66);
    m_icon->x(16);
    m_icon->y(14);
    m_container->_setLayerId(LayerConfig::POP_UP_SHOP);
    m_container->mouseChildren(true);
    m_button = std::make_unique<ButtonMorvi>(nullptr, MorviShape::SIZE_RECT_2, 14);
    m_button->_text->y(m_button->_text->y() + 50);
    m_button->_text->x(m_button->_text->x() - 9);
    localisation::Localization::_mapAndUpdateBasic(m_button->_text, localisation::Localization::BUTTON_EMPTY);
    // Only the picture shrinks; the tap area keeps the background's full size.
    m_button->m_bgTexture->_getGraphics()->_setScale(0.86, 0.8);
    m_relays += relay(m_button->SIGNAL_CLICK, SIGNAL_CHANGE_SOUND_MODEL);
    m_button->_getGraphics()->addChild(*m_icon);
    m_container->addChild(*m_button->_getGraphics());
    // ButtonLocalization takes 180 from the same anchor, so a change to one offset changes the gap
    // between the two.
    m_container->x(PositionManager::_getPosition(ALIGN_RIGHT).x - 90);
    m_container->y(0);
}

ButtonSoundControler::~ButtonSoundControler() {
    // Must come before the icon goes back: the button's destructor takes the icon off its root.
    m_button.reset();
    StaticManager::_setSprite(m_icon);
}

void ButtonSoundControler::_soundModel(const std::string& mode) {
    using N = config::BitmapkontextNames;
    // Never looked up: each branch below sets an id or returns.
    std::int32_t id = -1;
    if (mode == "mute") id = N::signVolumeLevel0;
    else if (mode == "sound") id = N::signVolumeLevel1;
    else if (mode == "soundAndMusic") id = N::signVolumeLevel2;
    else return;
    m_icon->_setTexture(config::GraphicsDatabase::_getTexture(id));
}

}  // namespace morvi::gui
