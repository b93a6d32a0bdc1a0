/*
 * Gathers the level's widgets under one container, feeds them values from the level play and turns
 * their input into signals for the owner. The constructor builds, wires and places the parts, but
 * the container and the two click areas join the GUI layer only through _setActive(true), which
 * also switches on the super-weapon input. The edge glow and the combo message are small state
 * machines: _setCurrentLife and _showCombo start them, and _update moves them on. They advance by
 * a fixed amount per call, not by elapsed time, so their speed follows the rate at which _update
 * is called.
 */
#include "ingame/InGameGUI.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gstage/GStageHelper.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using foundation::Constants;
using gui::PositionManager;
using gui::StaticManager;

namespace {

const char* const kComboKeys[] = {"#INGAME_COMBO_1", "#INGAME_COMBO_2", "#INGAME_COMBO_3", "#INGAME_COMBO_4"};

void setScale(gstage::GSpriteElementary* sprite, double scale) { sprite->_setScale(scale, scale); }

}  // namespace

InGameGUI::InGameGUI(foundation::IGlobalStage& globalStage, std::shared_ptr<const PrototypesSuperWeaponDefinition> table,
                     gui::GUIManager& guiManager, std::function<std::int64_t()> timer)
    : m_globalStage(globalStage),
      m_table(std::move(table)),
      m_guiManager(guiManager),
      m_container(StaticManager::_getSpriteGUI(gui::LayerConfig::SCREEN_BUTTON, nullptr, 0)),
      m_comboMeter(timer),
      m_lifeComponent(timer),
      m_superWeaponMediator(globalStage, *m_table),
      m_messageHolder(StaticManager::_getSprite()),
      m_messageText(fonts::GFont::_getFontMorviSolid(40, fonts::GFont::COLOR_YELLOW)),
      m_solutionButton(SuperWeaponItem::CIRCLE, playerProfile::GoldLogic::LEVEL_SOLUTION),
      m_alert(StaticManager::_getSprite()),
      m_lifesArea({}, 92, 84),
      m_goldFishArea({}, 92, 250) {
    m_container->_setDepthAbsolute(-1);
    m_container->mouseChildren(true);
    m_container->addChild(*m_comboMeter._getGraphics());
    m_container->addChild(*m_lifeComponent._getGraphics());
    m_container->addChild(*m_superWeaponMediator._getGraphics());
    m_container->addChild(*m_messageHolder);
    m_container->addChild(*m_solutionButton._getGraphics());

    m_alert->_setPivotOnTextureByPercent(0, 0);
    m_alert->_setTexture(HudTexture::_get(BitmapkontextNames::glowOut));
    m_alert->_setColor(0xFF0000);
    // The lookup may have given nullptr, so the glow is stretched over the stage only when it has
    // a picture.
    if (m_alert->_getGTexture())
        gstage::GStageHelper::_setSize(*m_alert, static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth()),
                                       static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignHeight()));
    m_alert->visible(false);
    // In low quality the glow stays out of the container, although its flag, phase and warning
    // sound still run.
    if (Constants::_HIGH_QUALITY) m_container->addChild(*m_alert);

    m_relays += relay(m_superWeaponMediator.SIGNAL_START_DRAG_SUPERWEAPON, SIGNAL_START_DRAG_SUPERWEAPON);
    m_relays += relay(m_superWeaponMediator.SIGNAL_END_DRAG_SUPERWEAPON, SIGNAL_END_DRAG_SUPERWEAPON);
    m_superWeaponMediator.SIGNAL_SUPERWEAPON_ON_GRID.add(
        [this](std::int32_t x, std::int32_t y, std::int32_t id) { SIGNAL_SUPERWEAPON_ON_GRID.dispatch(x, y, id); });
    m_superWeaponMediator.SIGNAL_NO_GOLD_ON_SUPERWEAPON.add(
        [this](std::int32_t price) { SIGNAL_NO_GOLD_ON_SUPERWEAPON.dispatch(price); });

    m_solutionButton._setIcon(BitmapkontextNames::signQuestionMark);
    m_solutionButton._setState(SuperWeaponItem::_STATE_NORMAL);
    // A press, not a click: the completed look still reports it.
    m_solutionButton._signalOnMouseDown.add([this](SuperWeaponItem&) {
        // The flag is read at each press, so a later _solutionSetFreeValue takes effect without
        // wiring the button again.
        SIGNAL_SHOW_SOLUTION.dispatch(m_freeSolution ? playerProfile::GoldLogic::FREE
                                                     : playerProfile::GoldLogic::LEVEL_SOLUTION);
    });
    m_lifesArea.SIGNAL_CLICK.add([this](const gstage::UserData&) { SIGNAL_SHOW_INFOBOX_LIFES.dispatch(false); });
    m_goldFishArea.SIGNAL_CLICK.add([this](const gstage::UserData&) { SIGNAL_SHOW_INFOBOX_GOLD_FISH.dispatch(false); });
    // This only reports the press. The catcher stays on the layer until _hideFullScreenButton is
    // called.
    m_relays += relay(m_fullScreenButton.SIGNAL_CLICK, SIGNAL_HIDE_INFOBOX);
    o_placeAll();
    m_lifeComponent._value("0");
}

// Sprites leave the layer before they are handed back to StaticManager. The container is emptied
// first because the widgets whose graphics it holds are members, destroyed only after this body
// has run.
InGameGUI::~InGameGUI() {
    _hideFullScreenButton();
    if (m_active) {
        m_guiManager._getLayer()._removeChild(m_container);
        m_guiManager._getLayer()._removeChild(m_lifesArea._getGraphics());
        m_guiManager._getLayer()._removeChild(m_goldFishArea._getGraphics());
    }
    m_messageHolder->removeChildren();
    m_container->removeChildren();
    StaticManager::_setSprite(m_alert);
    StaticManager::_setSprite(m_messageHolder);
    StaticManager::_setSpriteGUI(m_container);
}

// The taps read-out and its click area share position 1, the combo meter and the gold fish area
// position 3. The areas are separate sprites on the layer, so moving a widget means moving its
// area too.
void InGameGUI::o_placeAll() {
    PositionManager::_setPosition(1, *m_lifeComponent._getGraphics());
    PositionManager::_setPosition(1, *m_lifesArea._getGraphics(), -104, -76);
    PositionManager::_setPosition(3, *m_comboMeter._getGraphics(), 0, 30);
    PositionManager::_setPosition(3, *m_goldFishArea._getGraphics(), -104, 0);
    PositionManager::_setPosition(17, *m_messageHolder, 0, -30);
    PositionManager::_setPosition(23, *m_solutionButton._getGraphics());
}

void InGameGUI::_setActive(bool active) {
    if (active != m_active) {
        m_active = active;
        auto& layer = m_guiManager._getLayer();
        for (gui::GSpriteGUI* sprite : {m_container, m_lifesArea._getGraphics(), m_goldFishArea._getGraphics()}) {
            if (active)
                layer._addChild(sprite);
            else
                layer._removeChild(sprite);
        }
    }
    // Called even when the state is unchanged; the mediator ignores a repeated value itself.
    m_superWeaponMediator._activated(active);
}

void InGameGUI::_showFullScreenButton() {
    // The flag keeps adding and removing paired, so repeated calls and the destructor's own hide
    // do no harm.
    if (m_fullScreenShown) return;
    m_fullScreenShown = true;
    m_guiManager._getLayer()._addChild(m_fullScreenButton._getGraphics());
}

void InGameGUI::_hideFullScreenButton() {
    if (!m_fullScreenShown) return;
    m_fullScreenShown = false;
    m_guiManager._getLayer()._removeChild(m_fullScreenButton._getGraphics());
}

void InGameGUI::_setCurrentLife(std::int32_t lifes) {
    m_lifeComponent._value(std::to_string(lifes));
    // A level that starts with a single tap gives no warning. With 10 taps at the start, the fall
    // to 1 starts the glow and the sound; a further fall to 0 returns early, so neither restarts.
    // Going back to 2 clears the flag and allows a new warning. _setTotalLifes has to come first,
    // since the total is 0 until then.
    if (lifes <= 1 && m_initLifes > 1) {
        if (m_alertShown) return;
        m_alertShown = true;
        if (Constants::_HIGH_QUALITY) m_container->addChild(*m_alert);
        m_alert->visible(true);
        soundEngine::SoundModel::_playSoundFromFactoryID(LIFE_WARNING);
        m_alert->alpha(0);
        m_alertPhase = 0;
        return;
    }
    m_alertShown = false;
    m_alert->visible(false);
}

void InGameGUI::_showCombo(std::int32_t message) {
    // An index outside 0 to 3 leaves the former text in place, and the message still plays.
    if (message >= 0 && message < 4) localisation::Localization::_mapAndUpdateBasic(m_messageText, kComboKeys[message]);
    // Measured after the text is set, because the width depends on it. A text 200 wide sits at
    // -100, so the holder scales it about its middle.
    m_messageText->x(-m_messageText->_width() / 2);
    m_messageText->y(-m_messageText->_height() / 2);
    m_messageHolder->addChild(*m_messageText);
    m_messageHolder->alpha(0);
    setScale(m_messageHolder, 0.1);
    // Restarts the whole animation, even if an earlier message is still growing or fading.
    m_messageCounter = MESSAGE_HOLD;
    m_messagePhase1 = true;
    m_messagePhase2 = false;
}

void InGameGUI::_update() {
    m_superWeaponMediator._update();
    m_comboMeter._update();
    m_lifeComponent._update();
    o_updateAlert();
    o_updateMessage();
}

void InGameGUI::o_updateAlert() {
    // The phase grows by 0.035 a call and stops after 90 calls at 3.15. The opacity rises from
    // about 0.2 to 0.45 halfway and falls back to about 0.2, where the glow stays until
    // _setCurrentLife hides it.
    if (!m_alertShown || m_alertPhase >= 3.14) return;
    m_alertPhase += 0.035;
    m_alert->alpha(0.2 + std::sin(std::fmod(m_alertPhase, 3.14)) / 4);
}

void InGameGUI::o_updateMessage() {
    if (m_messagePhase1) {
        // Each call closes a sixth of the gap to full size, so the scale goes from 0.1 to 0.25,
        // then 0.375, fast at first and slower later.
        setScale(m_messageHolder, m_messageHolder->scaleX() + (1 - m_messageHolder->scaleX()) / 6);
        m_messageHolder->alpha(m_messageHolder->alpha() + (1 - m_messageHolder->alpha()) / 6);
        // Tested after the decrement, so a hold of 25 lasts 26 calls. The fade below then begins
        // within that same call.
        if (--m_messageCounter < 0) {
            m_messagePhase1 = false;
            m_messagePhase2 = true;
        }
    }
    if (m_messagePhase2) {
        // The message keeps growing a little while it loses 0.01 opacity a call, which takes about
        // 100 calls. The text is taken off the holder at the end.
        setScale(m_messageHolder, m_messageHolder->scaleX() + 0.005);
        m_messageHolder->alpha(m_messageHolder->alpha() - 0.01);
        if (m_messageHolder->alpha() <= 0) {
            m_messagePhase2 = false;
            m_messageHolder->removeChild(*m_messageText);
        }
    }
}

void InGameGUI::_solutionSetCounter(std::int32_t revealed, std::int32_t total) {
    // With 0 of 5 revealed the button is the plain circle, with 2 of 5 it is extended, and with 5
    // of 5 it is extended and completed. The state is set anew here, so it replaces one given
    // through _solutionButtonState.
    m_solutionButton._setLayOut(revealed == 0 ? SuperWeaponItem::CIRCLE : SuperWeaponItem::CIRCLE_EXTEND);
    m_solutionButton._setState(revealed == total ? SuperWeaponItem::_STATE_COMPLETED : SuperWeaponItem::_STATE_NORMAL);
    m_solutionButton._setProgress(revealed, total);
}

void InGameGUI::_solutionSetFreeValue(bool free) {
    // The flag decides which product a press reports; the label only shows it, so both change
    // together.
    m_freeSolution = free;
    m_solutionButton._setVisibleGoldValue(!free);
}

}  // namespace morvi::ingame
