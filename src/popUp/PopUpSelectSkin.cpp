/*
 * Lets the player pick one of five skins and apply it. A tap on a picture only moves the
 * selection; _apply writes the choice to the profile and starts the fade-out, and when that
 * completes the dialog deactivates and reports the skin. From _apply until the next opening
 * m_leaving is set, which freezes the selection and lets o_update drive the fade. The position
 * stored at construction is what each closing returns the container to.
 */
#include "popUp/PopUpSelectSkin.h"

#include <algorithm>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "popUp/ShopSkinItem.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using localisation::Localization;
constexpr std::int32_t CENTER = 20;
// Where the skins button of the main menu stands.
constexpr std::int32_t SHOP_BUTTONS = 13;
constexpr std::int32_t PICTURES_Y = 170;
constexpr double PICTURE_SCALE = 0.72;
}  // namespace

PopUpSelectSkin::PopUpSelectSkin(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                 playerProfile::PlayerProfile& profile)
    : PopUpAbstract(guiManager, globalStage),
      m_profile(profile),
      m_bg(std::make_unique<gui::BgPopUp>(gui::LayerConfig::SELECT_SKIN)),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_title(fonts::GFont::_getFontMorviYellow(34)),
      m_skins{"CLASSIC", "SHAPES", "ALIEN", "POOP", "CANDY"},
      m_selection(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::selectionIrem)),
      m_applyButton(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, 26)) {
    m_container->_setLayerId(gui::LayerConfig::SELECT_SKIN);
    m_container->mouseChildren(true);
    gui::PositionManager::_setPosition(CENTER, *m_container, -WIDTH / 2, -HEIGHT / 2);
    // Kept because the fade-out moves the container away; o_deactivated and the fades need the
    // original place.
    m_restX = m_container->x();
    m_restY = m_container->y();
    m_bg->_getGraphics()->mouseChildren(true);
    m_bg->_ligthSize(1.3);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::blackBg));
    m_container->addChild(*m_panel);
    m_title->_width(WIDTH);
    m_title->_alignC();
    m_title->y(18);
    Localization::_mapAndUpdateBasic(m_title, "#POPUP_SELECT_SKIN_TITLE");
    m_container->addChild(*m_title);

    m_selection->_setPivotOnTextureByPercent(0.5, 0.5);
    m_container->addChild(*m_selection);
    // These pictures and the names below follow the order of m_skins, since all three are read
    // with the same index.
    const std::int32_t pictures[] = {BitmapkontextNames::skinClassic, BitmapkontextNames::skinShape,
                                     BitmapkontextNames::skinAlien, BitmapkontextNames::skinPoop,
                                     BitmapkontextNames::skinCandy};
    const std::string names[] = {Localization::SHOP_SKIN_FISH, Localization::SHOP_SKIN_SHAPE,
                                 Localization::SHOP_SKIN_ALIEN, Localization::SHOP_SKIN_POOP,
                                 Localization::SHOP_SKIN_CANDY};
    // Centre of the first slot, as the pictures have their pivot in the middle. Two slots further
    // the third picture lands exactly on WIDTH / 2.
    const double left = (WIDTH - 5.0 * SLOT) / 2 + SLOT / 2.0;
    for (std::size_t i = 0; i < m_skins.size(); ++i) {
        gstage::GSpriteElementary* picture = gui::StaticManager::_getSpriteTextured(pictures[i]);
        picture->_setPivotOnTextureByPercent(0.5, 0.5);
        picture->x(left + static_cast<double>(i) * SLOT);
        picture->y(PICTURES_Y);
        picture->scaleX(PICTURE_SCALE);
        picture->scaleY(PICTURE_SCALE);
        picture->mouseEnabled(true);
        const std::string skin = m_skins[i];
        picture->mouseClick().add([this, skin](const platform::NodeMouseEvent&) {
            soundEngine::SoundModel::_playSoundFromFactoryID(soundEngine::SoundFactory::BUTTON_CLICK);
            _selectSkin(skin);
        });
        m_container->addChild(*picture);
        m_pictures.push_back(picture);
        fonts::MTextField* name = fonts::GFont::_getFontMorviSolid(20);
        name->_width(SLOT);
        name->_alignC();
        name->x(picture->x() - SLOT / 2.0);
        name->y(PICTURES_Y + 58);
        Localization::_mapAndUpdateBasic(name, names[i]);
        m_container->addChild(*name);
        m_names.push_back(name);
    }
    Localization::_mapAndUpdateBasic(m_applyButton->_text, Localization::BUTTON_APPLY);
    m_applyButton->_getGraphics()->x((WIDTH - 235) / 2);
    m_applyButton->_getGraphics()->y(HEIGHT - 106);
    m_container->addChild(*m_applyButton->_getGraphics());
    m_applyButton->SIGNAL_CLICK.add([this](const gstage::UserData&) { _apply(); });

    m_fadeOut.SIGNAL_FADE_COMPLETED.add([this] {
        // Copied and reported after deactivation, so listeners find the dialog closed and a
        // selection made by one of them does not change the id being sent.
        const std::string skin = m_selected;
        _activate(false);
        SIGNAL_SKIN_SELECTED.dispatch(skin);
    });
    // Needs m_pictures and m_names filled, as it reads the picture's position and recolours every
    // name.
    _selectSkin(m_skins.front());
    _initFadeIn(m_container, m_restX, m_restY, WIDTH, HEIGHT, 0.5, 0.5);
}

PopUpSelectSkin::~PopUpSelectSkin() {
    _activate(false);
    // The handlers hold this and the sprites go back to StaticManager, so they must be removed
    // first; otherwise a later click on such a sprite could call into a destroyed dialog.
    for (gstage::GSpriteElementary* p : m_pictures) p->mouseClick().removeAll();
    m_container->removeChildren();
    for (gstage::GSpriteElementary* p : m_pictures) gui::StaticManager::_setSprite(p);
    gui::StaticManager::_setSprite(m_selection);
}

// An unknown id leaves the selection as it was. While leaving, a change is refused because the
// profile already holds the applied skin and the completed fade reports m_selected; the two would
// differ.
void PopUpSelectSkin::_selectSkin(const std::string& skinId) {
    const auto found = std::find(m_skins.begin(), m_skins.end(), skinId);
    if (found == m_skins.end() || m_leaving) return;
    m_selected = skinId;
    const gstage::GSpriteElementary* picture = m_pictures[static_cast<std::size_t>(found - m_skins.begin())];
    m_selection->x(picture->x());
    m_selection->y(picture->y());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_names[i]->_colorRedraw(m_skins[i] == skinId ? fonts::GFont::COLOR_GREEN : fonts::GFont::COLOR_WHITE);
}

void PopUpSelectSkin::_apply() {
    // A second press during the fade-out stops here, so the profile is written and the sound
    // played once per opening.
    if (!_getActivated() || m_leaving) return;
    m_leaving = true;
    m_profile._setSkinStatus(m_selected, ShopSkinItem::STATUS_READY_TO_USE);
    m_profile._setSkinActivated(m_selected);
    soundEngine::SoundModel::_playSoundFromFactoryID(soundEngine::SoundFactory::SKIN_ACTIVATED);
    m_fadeOut._setSettings(m_container, m_restX, m_restY, WIDTH, HEIGHT, 0.5, 0.5);
    m_fadeOut._fadeOut();
    const auto goal = gui::PositionManager::_getPosition(SHOP_BUTTONS);
    // The container is placed by its top left corner, so half the size comes off to bring the
    // panel's centre onto the button's position.
    m_fadeOut._moveTo(goal.x - WIDTH / 2.0, goal.y - HEIGHT / 2.0);
    // The background goes at once while the panel is still moving. o_deactivated removes it as
    // well, for a closing that did not come through _apply.
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
}

// Undoes what an earlier fade-out may have left in opacity and colour before the fade-in starts.
// The base version is not called, so the background and the container are put on the layer here
// and taken off in o_deactivated.
void PopUpSelectSkin::o_activated() {
    m_leaving = false;
    m_container->alpha(1);
    m_container->red(1);
    m_container->green(1);
    m_container->blue(1);
    _fadeIn();
    m_guiManager._getLayer()._addChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
}

void PopUpSelectSkin::o_deactivated() {
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
    // Position and scale are restored on closing, so the next opening starts from rest and not
    // from where the fade-out ended.
    m_container->x(m_restX);
    m_container->y(m_restY);
    m_container->scaleX(1);
    m_container->scaleY(1);
}

void PopUpSelectSkin::o_update() {
    PopUpAbstract::o_update();
    // The fade-out advances only while leaving; o_activated clears the flag, so an old fade does
    // not run on into a new opening.
    if (m_leaving) m_fadeOut._update();
}

}  // namespace morvi::popUp
