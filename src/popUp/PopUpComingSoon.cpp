/*
 * Serves two notices with one dialog by changing the localisation keys of its title and text just
 * before it opens. OK and the back key both end in _backClick, which closes first and then sends
 * SIGNAL_CLOSE.
 */
#include "popUp/PopUpComingSoon.h"

#include "localisation/Localization.h"

namespace morvi::popUp {

PopUpComingSoon::PopUpComingSoon(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    o_texts("#POPUP_COMING_SOON_TITLE", "#POPUP_COMING_SOON_MAIN_TEXT");
    SIGNAL_CLICK.add([this] { _backClick(); });
}

void PopUpComingSoon::o_texts(const std::string& title, const std::string& text) {
    localisation::Localization::_mapAndUpdateBasic(m_titleText, title);
    localisation::Localization::_mapAndUpdateBasic(m_mainText, text);
}

void PopUpComingSoon::_showComingSoon() {
    // Set again at this opening, as the last one may have left the locked world's texts.
    o_texts("#POPUP_COMING_SOON_TITLE", "#POPUP_COMING_SOON_MAIN_TEXT");
    _activate(true);
}

void PopUpComingSoon::_showWorldLocked() {
    o_texts("#POPUP_WORLD_LOCKED_TITLE", "#POPUP_WORLD_LOCKED_MAIN_TEXT");
    _activate(true);
}

// Closes without sending SIGNAL_CLOSE.
PopUpComingSoon::~PopUpComingSoon() { _activate(false); }

void PopUpComingSoon::_backClick() {
    // A call while the dialog is closed sends no second SIGNAL_CLOSE.
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

}  // namespace morvi::popUp
