#pragma once
// The application controller: works out the screen metrics before the GPU
// stage starts, creates the game core switched off, sets the coin balance
// from the profile and shows the main menu at the end of start-up. Until the
// menus exist, the main menu is a placeholder: the title over the menu
// background, so that a player sees the game reach its menu.

#include <memory>

#include "app/MainAbstract.h"
#include "controller/DemoEffects.h"
#include "gstage/GSpriteElementary.h"
#include "platform/services/LocalNotifications.h"
#include "utils/connection/IInternetConnection.h"

namespace morvi::controller {

class MainMobilePreview : public app::MainAbstract {
public:
    explicit MainMobilePreview(const Host& host);
    ~MainMobilePreview() override;

    // The placeholder menu is on screen.
    bool _isMainMenuShown() const { return m_menuShown; }

protected:
    void o_startLoadings() override;
    void o_create_GameCoreMediator() override;
    void o_created_completed_MainDatabase_Profile_MainMenuMediator() override;
    void o_completedLoadings() override;
    void o_aplicationInicialized() override;
    void o_showMainMenu() override;
    void o_hideMainMenu() override;
    void o_update() override;
    void o_changeGlobalPayment(bool adFree) override;
    // Scheduled on the device's local notifications under the id + 6000.
    void o_createNotification(std::int32_t id, const std::string& title, const std::string& message, double seconds,
                              std::int32_t type) override;

    // The quit dialog's confirmation; the controller's own does nothing.
    virtual void o_closeAplication() {}
    // Every report of the connection monitor: kept and passed to every receiver.
    void o_conectedOnInternet(bool online);

private:
    friend class DemoEffects;

    static const Host& o_settings(const Host& host);
    void o_buildMenuPlaceholder();
    // The current playlist paused, the given one made current and continued.
    void o_switchPlaylist(const std::string& playlist);

    // None without HTTP: the game stays offline.
    std::unique_ptr<utils::IInternetConnection> m_connection;
    bool m_connectionChecked = false;
    std::unique_ptr<platform::LocalNotifications> m_localNotifications;
    std::unique_ptr<gstage::GSpriteElementary> m_menuBackground;
    std::unique_ptr<gstage::GSpriteElementary> m_menuTitle;
    bool m_menuShown = false;
    // The view of --demo-effects, once it is open.
    std::unique_ptr<DemoEffects> m_demoEffects;
};

}  // namespace morvi::controller
