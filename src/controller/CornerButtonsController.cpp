/*
 * Connects the signals of the two corner buttons and the language dialog to the settings behind
 * them. A sound press takes effect at once, while a language choice runs in steps through two
 * timers: loading line, new texts, then the flag. The profile holds the sound mode that the next
 * step is worked out from.
 */
#include "controller/CornerButtonsController.h"

#include "localisation/Localization.h"

namespace morvi::controller {

using localisation::Localization;
using soundEngine::SoundModel;

CornerButtonsController::CornerButtonsController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                                 platform::Runtime& runtime, playerProfile::PlayerProfile& profile,
                                                 soundEngine::SoundModel& soundModel, LanguageChosen languageChosen)
    : m_runtime(runtime),
      m_profile(profile),
      m_soundModel(soundModel),
      m_languageChosen(std::move(languageChosen)),
      m_languageButton(guiManager, globalStage),
      m_soundButton(guiManager, globalStage),
      m_popUp(guiManager, globalStage) {
    m_languageButton._selectFlag(Localization::_getCurrentLanguage());
    m_soundButton._soundModel(o_soundMode());
    m_connections += m_languageButton.SIGNAL_OPEN_LOCALIZATION.connect([this] { m_popUp._activate(true); });
    m_connections += m_soundButton.SIGNAL_CHANGE_SOUND_MODEL.connect([this] { _changeSoundMode(); });
    m_connections += m_popUp.SIGNAL_SELECT_LANGUAGE.connect([this](const std::string& id) { _selectLanguage(id); });
}

CornerButtonsController::CornerButtonsController(const app::AppServices& services, LanguageChosen languageChosen)
    : CornerButtonsController(services.gui, services.hub, services.runtime, services.profile, services.sound,
                              std::move(languageChosen)) {}

// Both timers capture this, so a pending one must not outlive the controller. An id of 0 means
// that no timer is waiting.
CornerButtonsController::~CornerButtonsController() {
    if (m_loadingTimer) m_runtime.clearTimeout(m_loadingTimer);
    if (m_flagTimer) m_runtime.clearTimeout(m_flagTimer);
}

void CornerButtonsController::_showFor(Place place) {
    m_languageButton._activate(place == Place::Menus);
    m_soundButton._activate(place != Place::Level);
}

// An unknown mode falls through to the last line and starts the round again at sound and music.
std::string CornerButtonsController::_nextSoundMode(const std::string& mode) {
    if (mode == SoundModel::MODE_SOUND_MUSIC) return SoundModel::MODE_SOUND;
    if (mode == SoundModel::MODE_SOUND) return SoundModel::MODE_MUTE;
    return SoundModel::MODE_SOUND_MUSIC;
}

// A profile without a stored mode counts as sound and music, so the first press then gives sound
// only.
std::string CornerButtonsController::o_soundMode() const {
    return m_profile._getSoundModel().value_or(SoundModel::MODE_SOUND_MUSIC);
}

void CornerButtonsController::_changeSoundMode() {
    const std::string mode = _nextSoundMode(o_soundMode());
    m_profile._setSoundModel(mode);
    m_soundModel._setMode(mode);
    m_soundButton._soundModel(mode);
}

void CornerButtonsController::_selectLanguage(const std::string& lngID) {
    // A choice made while another is loading is dropped, so m_loadingTimer never has to hold two
    // timers.
    if (m_popUp._isLoading() || lngID == Localization::_getCurrentLanguage()) return;
    // Re-wording every text takes a moment: the dialog says so first.
    m_popUp._showLoading(true);
    m_loadingTimer = m_runtime.setTimeout(LOADING_SHOWN_MS, [this, lngID] {
        m_loadingTimer = 0;
        o_applyLanguage(lngID);
    });
}

// The map textures are disposed before the new language is initialised, and the owner is told only
// once it is in force.
void CornerButtonsController::o_applyLanguage(const std::string& lngID) {
    Localization::_disposeAllMapTextures();
    Localization::_initLanguages(lngID);
    if (m_languageChosen) m_languageChosen(lngID);
    m_popUp._showLoading(false);
    // A flag still waiting from an earlier choice is cancelled. With texts applied at 0 and 600
    // ms, the first flag never shows and the second comes at 1600 ms.
    if (m_flagTimer) m_runtime.clearTimeout(m_flagTimer);
    m_flagTimer = m_runtime.setTimeout(FLAG_DELAY_MS, [this, lngID] {
        m_flagTimer = 0;
        m_languageButton._selectFlag(lngID);
    });
}

}  // namespace morvi::controller
