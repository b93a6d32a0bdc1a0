/*
 * Turns the one-button text dialog into a question with two answers by swapping its OK for two
 * buttons. Both answers close the dialog before they send their signal, so listeners find it
 * closed. Opening it may also ask for an interstitial, once _setInterstitialGate has supplied a
 * runtime.
 */
#include "popUp/PopUpCloseApplication.h"

#include "gui/MorviShape.h"
#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
using localisation::Localization;
// These two place the buttons but do not size them.
constexpr std::int32_t BUTTON_WIDTH = 160;
constexpr std::int32_t BUTTON_GAP = 40;
}  // namespace

PopUpCloseApplication::PopUpCloseApplication(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_yes(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_4, 24)),
      m_no(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_4, 24)) {
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_CLOSE_APPLICAION_TITLE");
    Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_CLOSE_APPLICAION_MAIN");
    // YES and NO side by side where the text dialog has its OK.
    m_container->removeChild(*m_apply->_getGraphics());
    Localization::_mapAndUpdateBasic(m_yes->_text, Localization::BUTTON_YES);
    Localization::_mapAndUpdateBasic(m_no->_text, Localization::BUTTON_NO);
    // (560 - 320 - 40) / 2 = 100, so the buttons start at 100 and 300 and the row leaves 100 free
    // on both sides.
    const std::int32_t left = (WIDTH - 2 * BUTTON_WIDTH - BUTTON_GAP) / 2;
    m_yes->_getGraphics()->x(left);
    m_no->_getGraphics()->x(left + BUTTON_WIDTH + BUTTON_GAP);
    m_yes->_getGraphics()->y(HEIGHT - 100);
    m_no->_getGraphics()->y(HEIGHT - 100);
    m_container->addChild(*m_yes->_getGraphics());
    m_container->addChild(*m_no->_getGraphics());

    m_yes->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        _activate(false);
        SIGNAL_YES.dispatch();
    });
    m_no->SIGNAL_CLICK.add([this](const gstage::UserData&) { _backClick(); });
}

// Closes without an answer: neither SIGNAL_YES nor SIGNAL_NO is sent.
PopUpCloseApplication::~PopUpCloseApplication() { _activate(false); }

void PopUpCloseApplication::_backClick() {
    _activate(false);
    SIGNAL_NO.dispatch();
}

void PopUpCloseApplication::_setInterstitialGate(platform::Runtime& runtime, std::function<bool()> interstitialReady) {
    // Only the pointer is kept, so the runtime must live as long as the dialog can be opened.
    m_runtime = &runtime;
    m_interstitialReady = std::move(interstitialReady);
}

void PopUpCloseApplication::o_activated() {
    PopUpTextInfo::o_activated();
    if (!m_runtime) return;
    const auto& gate = foundation::RandomInTime::SHOW_ADS;
    // The gate is asked first; while it stays shut, the readiness function is not called.
    if (!foundation::Randomizer::_sanceInTime(*m_runtime, gate._id, 1, gate._interval * 0.5)) return;
    // An unset function counts as not ready.
    if (m_interstitialReady && m_interstitialReady()) SIGNAL_SHOW_INTERSTITIAL.dispatch();
    else foundation::Randomizer::_sanceInTimeRemove(gate._id);
}

}  // namespace morvi::popUp
