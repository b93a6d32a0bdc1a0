#pragma once
// The extras screen: the player greeted by nickname, the version, the studio
// logo as the link to the studio's web page (when one is set), and the way
// to the credits and the story video.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "graphics/logo/OstrelSmallLogo.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorviIcon.h"
#include "mainMenu/ScreenDefault.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::mainMenu {

class ScreenExtra : public ScreenDefault {
public:
    // The setting that holds the studio's web address. The game ships
    // without one: the studio link and its logo are then not shown.
    static constexpr const char* STUDIO_URL_SETTING = "studioWebUrl";
    static constexpr double ICON_FACTOR = 1 / 1.66;

    ScreenExtra(gui::GUIManager& guiManager, playerProfile::PlayerProfile& playerProfile, platform::Runtime& runtime);
    ~ScreenExtra() override;

    void _activate() override;
    void _deactivate() override;
    void _addDirectIcon(std::int32_t textureID, const std::string& url);
    void _setVersion(const std::string& version);

    // The setting's https address; empty when none or another kind is set.
    static std::string _studioUrl();
    // The nickname as markup that shows it literally: escaped, and a leading
    // "#" written as an entity so it is never looked up as a text key.
    static std::string _literalNick(const std::string& nick);

    const fonts::MTextField* _getThanks() const { return m_thanks; }
    const fonts::MTextField* _getMainText() const { return m_mainText; }
    const std::vector<std::unique_ptr<gui::ButtonMorviIcon>>& _getFolowButtons() const { return m_folowButtons; }
    graphics::OstrelSmallLogo& _getLogo() { return m_ostrelSmallLogo; }

private:
    void o_setNickName(const std::string& title);
    void o_refreshPositions();
    // Centres the logo on the link and lets its whole face take taps.
    void o_fitLogo();

    fonts::MTextField* m_thanks;
    fonts::MTextField* m_mainText;
    std::unique_ptr<gui::BgPopUp> m_bgPopUp;
    playerProfile::PlayerProfile& m_playerProfile;
    platform::Runtime& m_runtime;
    graphics::OstrelSmallLogo m_ostrelSmallLogo;
    std::vector<std::unique_ptr<gui::ButtonMorviIcon>> m_folowButtons;
    platform::Connection m_nickSlot;
    platform::Connection m_refreshSlot;
};

}  // namespace morvi::mainMenu
