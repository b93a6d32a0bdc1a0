/*
 * Builds the pause dialog on PopUpTextInfo by taking out its standard button and laying a row of
 * three icon buttons, plus the trainings button, into the same container. Clicks are relayed to
 * the dialog's own signals, and nothing here closes the dialog in answer to one. Each opening may
 * also ask a time gate whether to request an interstitial, which works only after
 * _setInterstitialGate has supplied the runtime and the readiness check.
 */
#include "popUp/PopUpInGameMenu.h"

#include "config/BitmapkontextNames.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "localisation/Localization.h"
#include "popUp/LevelNumber.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using localisation::Localization;
constexpr std::int32_t BUTTON_WIDTH = 112;
constexpr std::int32_t BUTTON_GAP = 44;
constexpr std::int32_t ICON_X = 30;
constexpr std::int32_t ICON_Y = 14;
// The trainings button sits in the top right corner, clear of the title.
constexpr double ACHIEVEMENTS_X = PopUpInGameMenu::WIDTH - 130;
constexpr double ACHIEVEMENTS_Y = 50;

std::unique_ptr<gui::ButtonMorviIcon> iconButton(std::int32_t icon) {
    return std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1, icon, gstage::UserData{}, ICON_X,
                                                  ICON_Y);
}
}  // namespace

PopUpInGameMenu::PopUpInGameMenu(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                 const platform::Runtime& runtime)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_mainMenu(iconButton(BitmapkontextNames::signHome)),
      m_reset(iconButton(BitmapkontextNames::signReset)),
      m_close(iconButton(BitmapkontextNames::signContinue)),
      m_achievementsButton(std::make_unique<achievements::ButtonMorviAchievemets>(runtime)) {
    m_bg->_ligthColor(GLOW_COLOR);
    // Beneath the corner buttons and the coin counter: the sound button stays
    // at hand while the game is paused.
    m_bg->_getGraphics()->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    Localization::_mapAndUpdateBasic(m_titleText, Localization::INGAME_PAUSE);
    m_container->removeChild(*m_apply->_getGraphics());
    gui::ButtonMorviIcon* row[] = {m_mainMenu.get(), m_reset.get(), m_close.get()};
    // Centres the row: (560 - 3 * 112 - 2 * 44) / 2 = 68, so the buttons start at 68, 224 and 380,
    // and 68 pixels stay free on the right as well.
    const std::int32_t left = (WIDTH - 3 * BUTTON_WIDTH - 2 * BUTTON_GAP) / 2;
    for (int i = 0; i < 3; ++i) {
        row[i]->_getGraphics()->x(left + i * (BUTTON_WIDTH + BUTTON_GAP));
        row[i]->_getGraphics()->y(HEIGHT - 120);
        m_container->addChild(*row[i]->_getGraphics());
    }
    m_relays += relay(m_mainMenu->SIGNAL_CLICK, SIGNAL_BACK_TO_MENU);
    m_relays += relay(m_reset->SIGNAL_CLICK, SIGNAL_RESET);
    m_relays += relay(m_close->SIGNAL_CLICK, SIGNAL_CLOSE);
    m_achievementsButton->_getGraphics()->x(ACHIEVEMENTS_X);
    m_achievementsButton->_getGraphics()->y(ACHIEVEMENTS_Y);
    m_container->addChild(*m_achievementsButton->_getGraphics());
    m_relays += relay(m_achievementsButton->SIGNAL_CLICK, SIGNAL_OPEN_ACHIEVEMETNS);
    _setLevelTitle("");
}

// Closes while the members and signals still exist, then takes the trainings button out of the
// container, which is inherited and so outlives the button.
PopUpInGameMenu::~PopUpInGameMenu() {
    _activate(false);
    m_container->removeChild(*m_achievementsButton->_getGraphics());
}

void PopUpInGameMenu::_setLevelTitle(const std::string& levelId) {
    const auto n = LevelNumber::_fromLevelId(levelId);
    // The index counts from 0 and the text from 1, so index 23 is shown as 24.
    if (n) Localization::_mapAndUpdateAdvanced(m_mainText, "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", *n + 1);
    else Localization::_mapAndUpdateAdvanced(m_mainText, "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME");
}

void PopUpInGameMenu::_setInterstitialGate(platform::Runtime& runtime, std::function<bool()> interstitialReady) {
    // Kept as a plain pointer and used again at later openings, so the runtime must outlive them.
    m_runtime = &runtime;
    m_interstitialReady = std::move(interstitialReady);
}

void PopUpInGameMenu::o_update() {
    PopUpTextInfo::o_update();
    m_achievementsButton->_update();
}

void PopUpInGameMenu::o_activated() {
    PopUpTextInfo::o_activated();
    if (!m_runtime) return;
    const auto& gate = foundation::RandomInTime::SHOW_ADS;
    if (!foundation::Randomizer::_sanceInTime(*m_runtime, gate._id, 1, gate._interval)) return;
    // An unset check counts as not ready and takes the same branch as one that returns false.
    if (m_interstitialReady && m_interstitialReady()) SIGNAL_SHOW_INTERSTITIAL.dispatch();
    else foundation::Randomizer::_sanceInTimeRemove(gate._id);
}

}  // namespace morvi::popUp
