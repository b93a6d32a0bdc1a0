#pragma once
// The first-run skin choice: the five skins side by side, one of them marked,
// and Apply. Every skin is free here: Apply gives the marked one to the
// player, puts it in use and sends the dialog flying off towards the skins
// button; once it has gone it reports the skin. The back key applies the
// marked skin too, so the player never stays without one.

#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorvi.h"
#include "gui/FadeOutComponent.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::popUp {

class PopUpSelectSkin : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 720;
    static constexpr std::int32_t HEIGHT = 400;
    static constexpr std::int32_t SLOT = 132;

    PopUpSelectSkin(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                    playerProfile::PlayerProfile& profile);
    ~PopUpSelectSkin() override;

    // Marks a skin of the five; another id changes nothing.
    void _selectSkin(const std::string& skinId);
    const std::string& _getSelected() const { return m_selected; }
    // Gives the marked skin and starts the way out; again while leaving, nothing.
    void _apply();
    void _backClick() { _apply(); }
    bool _isLeaving() const { return m_leaving; }

    const std::vector<std::string>& _getSkins() const { return m_skins; }
    gstage::GSpriteElementary& _getPicture(std::size_t index) const { return *m_pictures[index]; }
    gui::ButtonMorvi& _getApply() const { return *m_applyButton; }

    // The skin given, once the dialog has gone.
    platform::Signal<const std::string&> SIGNAL_SKIN_SELECTED;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    playerProfile::PlayerProfile& m_profile;
    std::unique_ptr<gui::BgPopUp> m_bg;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_title;
    std::vector<std::string> m_skins;
    std::vector<gstage::GSpriteElementary*> m_pictures;
    std::vector<fonts::MTextField*> m_names;
    gstage::GSpriteElementary* m_selection;
    std::unique_ptr<gui::ButtonMorvi> m_applyButton;
    gui::FadeOutComponent m_fadeOut;
    std::string m_selected;
    bool m_leaving = false;
    double m_restX = 0;
    double m_restY = 0;
};

}  // namespace morvi::popUp
