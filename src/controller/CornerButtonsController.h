#pragma once
// The two corner buttons at the top right and what they change: the language
// button opens the language choice, where a chosen language is put in force
// (every bound text re-worded, the "loading" line shown meanwhile), stored and
// shown by the button's flag a second later; the sound button steps the sound
// mode, which is stored and applied to effects and music. Both buttons stand
// with the menus, the sound button alone in the in-game menu, none in a level.

#include <cstdint>
#include <functional>
#include <string>

#include "app/AppServices.h"
#include "foundation/IGlobalStage.h"
#include "gui/ButtonLocalization.h"
#include "gui/ButtonSoundControler.h"
#include "gui/GUIManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpLocalization.h"
#include "soundEngine/SoundModel.h"

namespace morvi::controller {

class CornerButtonsController {
public:
    // Frames between the "loading" line and the new texts, so the line is drawn.
    static constexpr double LOADING_SHOWN_MS = 50;
    static constexpr double FLAG_DELAY_MS = 1000;

    // Where the player is, for the buttons' visibility.
    enum class Place { Menus, InGameMenu, Level };
    // A language was put in force: the owner stores it.
    using LanguageChosen = std::function<void(const std::string&)>;

    // Everything must outlive the controller. The buttons start hidden.
    CornerButtonsController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                            platform::Runtime& runtime, playerProfile::PlayerProfile& profile,
                            soundEngine::SoundModel& soundModel, LanguageChosen languageChosen);
    CornerButtonsController(const app::AppServices& services, LanguageChosen languageChosen);
    ~CornerButtonsController();
    CornerButtonsController(const CornerButtonsController&) = delete;
    CornerButtonsController& operator=(const CornerButtonsController&) = delete;

    void _showFor(Place place);
    // The mode after the stored one: sound and music, sound, mute, and round again.
    static std::string _nextSoundMode(const std::string& mode);
    void _changeSoundMode();
    // A language of the choice; the one in force changes nothing.
    void _selectLanguage(const std::string& lngID);

    gui::ButtonLocalization& _getLanguageButton() { return m_languageButton; }
    gui::ButtonSoundControler& _getSoundButton() { return m_soundButton; }
    popUp::PopUpLocalization& _getPopUp() { return m_popUp; }

private:
    void o_applyLanguage(const std::string& lngID);
    std::string o_soundMode() const;

    platform::Runtime& m_runtime;
    playerProfile::PlayerProfile& m_profile;
    soundEngine::SoundModel& m_soundModel;
    LanguageChosen m_languageChosen;
    gui::ButtonLocalization m_languageButton;
    gui::ButtonSoundControler m_soundButton;
    popUp::PopUpLocalization m_popUp;
    platform::TimerId m_loadingTimer = 0, m_flagTimer = 0;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
