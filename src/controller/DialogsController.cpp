/*
 * Creates the game's dialogs, connects them to the back key and reports their openings and
 * closings as events. Each dialog is polled: _watch stores its present state and _update, run
 * every frame, emits an event when that state has changed.
 */
#include "controller/DialogsController.h"

#include "app/GameEvents.h"

namespace morvi::controller {

DialogsController::DialogsController(const app::AppServices& services) {
    gui::GUIManager& gui = services.gui;
    foundation::GlobalStage& hub = services.hub;
    m_notice = std::make_unique<popUp::PopUpNotice>(gui, hub);
    m_close = std::make_unique<popUp::PopUpCloseApplication>(gui, hub);
    m_comingSoon = std::make_unique<popUp::PopUpComingSoon>(gui, hub);
    m_goOnline = std::make_unique<popUp::PopUpGoOnlineCollectAdds>(gui, hub);
    // These two dialogs are also handed to the connection status, by plain pointer; ownership
    // stays here.
    services.connectionStatus._register(m_goOnline.get());
    m_noAds = std::make_unique<popUp::PopUpNoAdsAvaible>(gui, hub);
    services.connectionStatus._register(m_noAds.get());
    m_worldCompleted = std::make_unique<popUp::PopUpWorldCompleted>(gui, hub);
    m_inGameMenu = std::make_unique<popUp::PopUpInGameMenu>(gui, hub, services.runtime);
    m_levelCompleted = std::make_unique<popUp::PopUpLevelCompleted>(gui, hub, services.runtime);

    _register("PopUpCloseApplication", *m_close, [this] { m_close->_backClick(); });
    _register("PopUpComingSoon", *m_comingSoon, [this] { m_comingSoon->_backClick(); });
    // No back action is given, so the back key simply hides this dialog.
    _register("PopUpGoOnlineCollectAdds", *m_goOnline);
    _register("PopUpNoAdsAvaible", *m_noAds, [this] { m_noAds->_backClick(); });
    // Watched only, so a notice on screen does not take the back key from the dialog beneath it.
    _watch("PopUpNotice", *m_notice);
    _register("PopUpWorldCompleted", *m_worldCompleted, [this] { m_worldCompleted->_backClick(); });
    _register("PopUpInGameMenu", *m_inGameMenu, [this] { m_inGameMenu->_backClick(); });
    _register("PopUpLevelCompleted", *m_levelCompleted, [this] { m_levelCompleted->_backClick(); });
}

void DialogsController::_register(const char* name, gui::PopUpAbstract& dialog, popUp::PopUpBackKeyList::Back back) {
    m_backKeyList._register(dialog, std::move(back));
    _watch(name, dialog);
}

void DialogsController::_watch(const char* name, const gui::PopUpAbstract& dialog) {
    // Starting from the current state means that a dialog already open now causes no event until
    // it closes. The name is kept as a pointer, so it must stay valid, as a string literal does.
    m_watched.push_back({name, &dialog, dialog._getActivated()});
}

void DialogsController::_update() {
    for (WatchedDialog& w : m_watched) {
        const bool open = w.dialog->_getActivated();
        // A dialog that opens and closes again between two calls is not reported.
        if (open == w.open) continue;
        w.open = open;
        app::GameEvents::_emit("dialog", {{"class", w.name}, {"open", open}});
    }
}

}  // namespace morvi::controller
