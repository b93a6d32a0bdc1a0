/*
 * Keeps one go-online dialog reachable through the static Activate, which opens the instance built
 * last while it exists; a click or a restored connection closes it through _backClick, which
 * announces the close.
 */
#include "popUp/PopUpGoOnlineCollectAdds.h"

#include "localisation/Localization.h"

namespace morvi::popUp {

PopUpGoOnlineCollectAdds::PopUpGoOnlineCollectAdds(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    localisation::Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_TITLE_GO_ONLINE");
    localisation::Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_GO_ONLINE_MAIN_TEXT");
    SIGNAL_CLICK.add([this] { _backClick(); });
    m_instance = this;
}

PopUpGoOnlineCollectAdds::~PopUpGoOnlineCollectAdds() {
    // Destroying an older dialog must not unregister a newer one that has taken its place.
    if (m_instance == this) m_instance = nullptr;
    _activate(false);
}

void PopUpGoOnlineCollectAdds::Activate() {
    if (m_instance) m_instance->_activate(true);
}

void PopUpGoOnlineCollectAdds::_setConectionStatus(bool online) {
    if (online && _getActivated()) _backClick();
}

void PopUpGoOnlineCollectAdds::_backClick() {
    // A dialog that is already closed sends no second SIGNAL_CLOSE.
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

}  // namespace morvi::popUp
