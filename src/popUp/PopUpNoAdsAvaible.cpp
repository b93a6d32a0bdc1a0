/*
 * Binds the notice's two texts and keeps a static pointer to the newest instance, through which
 * Activate opens it without a reference at hand.
 */
#include "popUp/PopUpNoAdsAvaible.h"

#include "localisation/Localization.h"

namespace morvi::popUp {

PopUpNoAdsAvaible::PopUpNoAdsAvaible(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    localisation::Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_TITLE_NO_ADS_AVAIABLE");
    localisation::Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_MAIN_NO_ADS_AVAIABLE");
    SIGNAL_CLICK.add([this] { _backClick(); });
    m_instance = this;
}

PopUpNoAdsAvaible::~PopUpNoAdsAvaible() {
    // Cleared only if it still points here: destroying an older notice must not cut Activate off
    // from a newer one.
    if (m_instance == this) m_instance = nullptr;
    _activate(false);
}

void PopUpNoAdsAvaible::Activate() {
    if (m_instance) m_instance->_activate(true);
}

void PopUpNoAdsAvaible::_setConectionStatus(bool online) {
    if (online && _getActivated()) _backClick();
}

void PopUpNoAdsAvaible::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

}  // namespace morvi::popUp
