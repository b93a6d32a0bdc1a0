/*
 * Lays out four language buttons with a flag over each and keeps the button of the language in use
 * selected. A tap only sends the language id out through SIGNAL_SELECT_LANGUAGE. When the texts
 * are refreshed a request is noted, and the following o_update moves the mark; opening the dialog
 * also marks afresh. _showLoading swaps the main text and blocks further choices until it is
 * called with false.
 */
#include "popUp/PopUpLocalization.h"

#include "config/BitmapkontextNames.h"
#include "fonts/MTextFieldManager.h"
#include "gstage/GTexture.h"
#include "gui/MorviShape.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using localisation::Localization;
constexpr std::int32_t BUTTON_WIDTH = 160;
constexpr std::int32_t BUTTON_GAP = 14;
constexpr std::int32_t FLAGS_Y = 150;
constexpr std::int32_t BUTTONS_Y = 190;
constexpr double FLAG_SCALE = 0.75;
}  // namespace

// The index ties this order to the constructor's names and flags tables and to m_buttons and
// m_flags, so a language moved here must move in those tables too. Russian must also stay at index
// 3, where the constructor picks its font.
const std::array<std::string, 4>& PopUpLocalization::_languages() {
    static const std::array<std::string, 4> ids = {Localization::_LNG_ENGLISH, Localization::_LNG_SLOVAK,
                                                   Localization::_LNG_CZECH, Localization::_LNG_RUSSIAN};
    return ids;
}

PopUpLocalization::PopUpLocalization(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_LOCALIZATION_TITLE");
    o_bindCurrentLanguage();
    m_mainText->y(70);
    // Every table names each language in that language; Russian needs the
    // Cyrillic face whatever the current font.
    const std::string names[] = {"#LNG_ENGLISH", "#LNG_SLOVAK", "#LNG_CZECH", "#LNG_RUSSIAN"};
    const std::int32_t flags[] = {BitmapkontextNames::flagGb, BitmapkontextNames::flagSk, BitmapkontextNames::flagCz,
                                  BitmapkontextNames::flagRu};
    // Centres the row: 740 - 640 - 42 leaves 58, so left is 29 and the buttons start at 29, 203,
    // 377 and 551, the last ending 29 before the right edge.
    const std::int32_t left = (WIDTH - 4 * BUTTON_WIDTH - 3 * BUTTON_GAP) / 2;
    for (std::size_t i = 0; i < 4; ++i) {
        auto button = std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_4, 24);
        if (i == 3)
            Localization::_mapAndUpdateAdvanced(button->_text, "<font face='" + fonts::MTextFieldManager::_TROIKA + "'>",
                                                names[i], "</font>");
        else Localization::_mapAndUpdateBasic(button->_text, names[i]);
        const double x = left + static_cast<double>(i) * (BUTTON_WIDTH + BUTTON_GAP);
        button->_getGraphics()->x(x);
        button->_getGraphics()->y(BUTTONS_Y);
        const std::string id = _languages()[i];
        button->SIGNAL_CLICK.add([this, id](const gstage::UserData&) {
            if (!m_loading) SIGNAL_SELECT_LANGUAGE.dispatch(id);
        });
        m_container->addChild(*button->_getGraphics());
        // The registration point lives on the texture, which the corner
        // button's flag shares: keep its top-left one and place by size.
        gstage::GSpriteElementary* flag = gui::StaticManager::_getSpriteTextured(flags[i]);
        flag->_setPivotOnTextureByPercent(0, 0);
        flag->scaleX(FLAG_SCALE);
        flag->scaleY(FLAG_SCALE);
        const auto& picture = *flag->texture();
        // Centres the scaled picture over its button: one 100 wide takes 75, so over the first
        // button it starts at 29 + 80 - 37.5 = 71.5. The next line puts the flag's bottom edge at
        // 176, 14 above the buttons, whatever its height.
        flag->x(x + BUTTON_WIDTH / 2.0 - gstage::GTexture::_originalWidth(picture) * FLAG_SCALE / 2);
        flag->y(FLAGS_Y + 26 - gstage::GTexture::_originalHeight(picture) * FLAG_SCALE);
        m_container->addChild(*flag);
        m_flags[i] = flag;
        m_buttons[i] = std::move(button);
    }
    SIGNAL_CLICK.add([this] { _backClick(); });
    // The new language becomes current only after the refresh: marked on the next frame.
    m_refreshSlot = Localization::SIGNAL_REFRESH_LOCALIZACTION.connect([this] { m_markPending = true; });
    o_markCurrent();
}

PopUpLocalization::~PopUpLocalization() {
    _activate(false);
    for (gstage::GSpriteElementary* flag : m_flags) gui::StaticManager::_setSprite(flag);
}

void PopUpLocalization::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

void PopUpLocalization::o_bindCurrentLanguage() {
    Localization::_mapAndUpdateAdvanced(m_mainText, "#POPUP_LOCALIZATION_SELECTED", " ",
                                        "#POPUP_LOCALIZATION_CURRENT_LANGUAGE");
}

void PopUpLocalization::_showLoading(bool loading) {
    // Repeating the present state returns here, so the text is bound again only on a change.
    if (loading == m_loading) return;
    m_loading = loading;
    // The composed binding again afterwards, so later refreshes name the language.
    if (loading) Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_LOCALIZATION_LOADING");
    else o_bindCurrentLanguage();
}

void PopUpLocalization::o_activated() {
    o_markCurrent();
    PopUpTextInfo::o_activated();
}

void PopUpLocalization::o_update() {
    PopUpTextInfo::o_update();
    if (m_markPending) o_markCurrent();
}

// Sets all four buttons each time, so the one marked before is released without having to be
// looked up. If the current language cannot be read, the exception ends here and m_marked is
// cleared, so it does not leave the constructor or a frame update.
void PopUpLocalization::o_markCurrent() {
    m_markPending = false;
    try {
        m_marked = Localization::_getCurrentLanguage();
    } catch (const platform::IllegalOperationError&) {
        m_marked.clear();
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (_languages()[i] == m_marked) m_buttons[i]->_stateSelected();
        else m_buttons[i]->_stateUnselect();
    }
}

}  // namespace morvi::popUp
