#pragma once
// The game's own dialogs (the notices, quit, coming soon, go online, no
// video, world completed, the pause menu and the level's result), the list
// the back key closes them from and the dialogs whose openings and closings
// are reported as "dialog" events. Dialogs that other controllers own join
// both lists through _register or the report alone through _watch.

#include <memory>
#include <vector>

#include "app/AppServices.h"
#include "gui/PopUpAbstract.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpComingSoon.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpLevelCompleted.h"
#include "popUp/PopUpNoAdsAvaible.h"
#include "popUp/PopUpNotice.h"
#include "popUp/PopUpWorldCompleted.h"

namespace morvi::controller {

class DialogsController {
public:
    explicit DialogsController(const app::AppServices& services);
    DialogsController(const DialogsController&) = delete;
    DialogsController& operator=(const DialogsController&) = delete;

    // The back key closes the dialog by its back action (none: it is hidden),
    // and its openings are reported under the name. It must outlive this.
    void _register(const char* name, gui::PopUpAbstract& dialog, popUp::PopUpBackKeyList::Back back = {});
    // Its openings are reported; the back key leaves it alone.
    void _watch(const char* name, const gui::PopUpAbstract& dialog);
    // The back key: the open dialog opened last closes; false when none is open.
    bool _backClick() { return m_backKeyList._backClick(); }
    // Every frame: a "dialog" event for each watched dialog that opened or closed.
    void _update();

    popUp::PopUpBackKeyList& _getBackKeyList() { return m_backKeyList; }
    popUp::PopUpNotice& _getNotice() const { return *m_notice; }
    popUp::PopUpCloseApplication& _getClose() const { return *m_close; }
    popUp::PopUpComingSoon& _getComingSoon() const { return *m_comingSoon; }
    popUp::PopUpGoOnlineCollectAdds& _getGoOnline() const { return *m_goOnline; }
    popUp::PopUpNoAdsAvaible& _getNoAds() const { return *m_noAds; }
    popUp::PopUpWorldCompleted& _getWorldCompleted() const { return *m_worldCompleted; }
    popUp::PopUpInGameMenu& _getInGameMenu() const { return *m_inGameMenu; }
    popUp::PopUpLevelCompleted& _getLevelCompleted() const { return *m_levelCompleted; }

private:
    struct WatchedDialog {
        const char* name;
        const gui::PopUpAbstract* dialog;
        bool open;
    };

    // The notices at the top of the screen (a rank, a training, coins short).
    std::unique_ptr<popUp::PopUpNotice> m_notice;
    std::unique_ptr<popUp::PopUpCloseApplication> m_close;
    std::unique_ptr<popUp::PopUpComingSoon> m_comingSoon;
    std::unique_ptr<popUp::PopUpGoOnlineCollectAdds> m_goOnline;
    std::unique_ptr<popUp::PopUpNoAdsAvaible> m_noAds;
    std::unique_ptr<popUp::PopUpWorldCompleted> m_worldCompleted;
    std::unique_ptr<popUp::PopUpInGameMenu> m_inGameMenu;
    std::unique_ptr<popUp::PopUpLevelCompleted> m_levelCompleted;
    popUp::PopUpBackKeyList m_backKeyList;
    std::vector<WatchedDialog> m_watched;
};

}  // namespace morvi::controller
