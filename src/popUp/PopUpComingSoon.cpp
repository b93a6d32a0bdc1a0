#include "popUp/PopUpComingSoon.h"

#include "localisation/Localization.h"

namespace morvi::popUp {

PopUpComingSoon::PopUpComingSoon(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    localisation::Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_COMING_SOON_TITLE");
    localisation::Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_COMING_SOON_MAIN_TEXT");
    SIGNAL_CLICK.add([this] { _backClick(); });
}

PopUpComingSoon::~PopUpComingSoon() { _activate(false); }

void PopUpComingSoon::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

}  // namespace morvi::popUp
