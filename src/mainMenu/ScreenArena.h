#pragma once
// The arena screen: a notice that new levels are being prepared, headed by
// the player's nickname. No menu control leads here.

#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "gui/BgPopUp.h"
#include "mainMenu/ScreenDefault.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::mainMenu {

class ScreenArena : public ScreenDefault {
public:
    ScreenArena(gui::GUIManager& guiManager, playerProfile::PlayerProfile& playerProfile);
    ~ScreenArena() override;

    void _activate() override;
    void _deactivate() override;

    const fonts::MTextField* _getThanks() const { return m_thanks; }

private:
    void o_setNickName(const std::string& title);

    fonts::MTextField* m_thanks;
    std::unique_ptr<gui::BgPopUp> m_bgPopUp;
    playerProfile::PlayerProfile& m_playerProfile;
    platform::Connection m_nickSlot;
};

}  // namespace morvi::mainMenu
