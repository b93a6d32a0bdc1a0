/*
 * Lays out two centred texts and a row of icon links, and keeps them in step with the player's
 * name and the language. The constructor reads the studio address first, because the link and its
 * logo depend on it; the first entry of m_folowButtons then carries the logo. Nickname changes
 * arrive by signal and pass through _literalNick, while a language refresh places the row again.
 * The logo is fitted in _activate, once it is active and its scale is reset.
 */
#include "mainMenu/ScreenExtra.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "localisation/Localization.h"
#include "platform/debug/debugLog.h"
#include "platform/runtime/Settings.h"
#include "platform/text/TextMarkup.h"
#include "soundEngine/SoundModel.h"

namespace morvi::mainMenu {

namespace {
using L = localisation::Localization;
constexpr double LINK_ROW_Y = 240;
constexpr double LINK_GAP = 10;
constexpr double LOGO_Y = 40;
constexpr double FIRST_SHIFT = 10;

std::int32_t stageWidth() {
    return static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth());
}

// The prefix test is case sensitive, and as the prefix has 8 characters, the length test demands
// at least one more after it.
bool isHttps(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }
}  // namespace

ScreenExtra::ScreenExtra(gui::GUIManager& guiManager, playerProfile::PlayerProfile& playerProfile,
                         platform::Runtime& runtime)
    : ScreenDefault(guiManager, SCREEN_EXTRA),
      m_thanks(fonts::GFont::_getFontMorviSolid(30, fonts::GFont::COLOR_GREEN)),
      m_mainText(fonts::GFont::_getFontMorviSolid(24)),
      m_bgPopUp(std::make_unique<gui::BgPopUp>(0)),
      m_playerProfile(playerProfile),
      m_runtime(runtime) {
    m_bgPopUp->_ligthEnabled(false);
    const std::int32_t width = stageWidth();
    for (fonts::MTextField* field : {m_thanks, m_mainText}) {
        field->_width(width);
        field->_alignC();
        field->x(0);
        m_graphics->addChild(*field);
    }
    m_thanks->y(80);
    m_mainText->y(140);
    o_setNickName(m_playerProfile._getPlayerName().value_or(std::string()));
    m_nickSlot = m_playerProfile.SIGNAL_PLAYER_NICK_NAME_CHANGED.connect([this](const std::string& nick) { o_setNickName(nick); });
    _setVersion(std::string());

    if (const std::string url = _studioUrl(); !url.empty()) {
        _addDirectIcon(config::BitmapkontextNames::iconDevelopBlog, url);
        gui::ButtonMorviIcon& link = *m_folowButtons.front();
        // The icon stays as the tap target but is transparent, since the logo is drawn in its
        // place as a child of the button.
        link.m_icon->alpha(0);
        link._rollOverEffectEnabled = false;
        m_ostrelSmallLogo._getGraphics()->y(LOGO_Y);
        link._getGraphics()->addChild(*m_ostrelSmallLogo._getGraphics());
    }
    o_refreshPositions();
    if (!m_folowButtons.empty()) {
        platform::Node& link = *m_folowButtons.front()->_getGraphics();
        link.x(link.x() + FIRST_SHIFT);
    }
    m_refreshSlot = L::SIGNAL_REFRESH_LOCALIZACTION.connect([this] { o_refreshPositions(); });

    _addButtonChangeScreen(L::BUTTON_CREDITS, SCREEN_CREDITS, 1);
    _addButtonChangeScreen(L::BUTTON_PLAY_VIDEO, SCREEN_PLAY_VIDEO, 1);
    _setBackButton(SCREEN_MAIN_MENU);
}

ScreenExtra::~ScreenExtra() {
    m_ostrelSmallLogo._deactivate();
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    if (!m_folowButtons.empty()) m_folowButtons.front()->_getGraphics()->removeChild(*m_ostrelSmallLogo._getGraphics());
}

std::string ScreenExtra::_studioUrl() {
    const std::string url = platform::Settings::global().text(STUDIO_URL_SETTING, "");
    // An unset address returns without a log line; a refused one is logged and also becomes empty,
    // so the constructor has a single case for no link.
    if (url.empty() || isHttps(url)) return url;
    platform::debugLog("menus", "the studio address setting is not an https address; no studio link is shown");
    return std::string();
}

std::string ScreenExtra::_literalNick(const std::string& nick) {
    // Escaping comes first so that the ampersand of the entity added next is not escaped in turn.
    // "#Tom" ends as "&#35;Tom", while the "#" in "Tom#1" is left alone, since only the first
    // character counts.
    std::string shown = platform::TextMarkup::escape(nick);
    if (!shown.empty() && shown.front() == '#') shown.replace(0, 1, "&#35;");
    return shown;
}

void ScreenExtra::o_fitLogo() {
    if (m_folowButtons.empty()) return;
    gui::ButtonMorviIcon& link = *m_folowButtons.front();
    platform::Node& logo = *m_ostrelSmallLogo._getGraphics();
    const auto& texture = link._getIconTexture();
    const double iconWidth = (texture ? texture->displayWidth() : 0) * ICON_FACTOR;
    const double iconHeight = (texture ? texture->displayHeight() : 0) * ICON_FACTOR;
    // The lettering is the logo's width; its emblem stands over its middle.
    const double width = m_ostrelSmallLogo._getWidth() * logo.scaleX();
    // Negative when the lettering is wider than the icon: 160 on 100 gives -30, and the tap span
    // below then runs from -30 to 130.
    logo.x(std::round((iconWidth - width) / 2));
    // The invisible icon takes the taps: it reaches over the whole logo.
    const double left = std::min(0.0, logo.x()), right = std::max(iconWidth, logo.x() + width);
    platform::Affine toIcon;
    // The hit area is set in the icon's own coordinates, so the span goes back through the icon's
    // transform: with a plain scale of 0.5, -30 to 130 becomes -60 to 260. A transform that cannot
    // be inverted, such as a zero scale, leaves the hit area as it was.
    if (!link.m_icon->localTransform().invert(toIcon)) return;
    const double x0 = toIcon.applyX(left, 0), y0 = toIcon.applyY(left, 0);
    const double x1 = toIcon.applyX(right, iconHeight), y1 = toIcon.applyY(right, iconHeight);
    link.m_icon->hitArea(platform::Rect{x0, y0, x1 - x0, y1 - y0});
}

void ScreenExtra::_setVersion(const std::string& version) {
    L::_mapAndUpdateAdvancedSubstitue(m_mainText, L::MENU_ABOUT_MAIN_TEXT, platform::TextMarkup::escape(version));
}

void ScreenExtra::o_setNickName(const std::string& title) {
    // The name set apart from the sentence, in each language's own words.
    if (title.empty()) L::_mapAndUpdateBasic(m_thanks, L::MENU_ABOUT_THANKS);
    else L::_mapAndUpdateAdvancedSubstitue(m_thanks, L::MENU_ABOUT_THANKS_NICK, _literalNick(title));
}

void ScreenExtra::_addDirectIcon(std::int32_t textureID, const std::string& url) {
    auto button = std::make_unique<gui::ButtonMorviIcon>(-1, textureID, gstage::UserData(url), 0, 0, ICON_FACTOR);
    // The address is captured by value, as the click can come after the caller's string is gone.
    button->SIGNAL_CLICK.add([this, url](const gstage::UserData&) {
        // Only an https address is ever handed to the opener.
        if (isHttps(url)) m_runtime.openUrl(url);
    });
    m_graphics->addChild(*button->_getGraphics());
    m_folowButtons.push_back(std::move(button));
}

void ScreenExtra::o_refreshPositions() {
    double total = 0;
    for (const auto& button : m_folowButtons) {
        const auto& texture = button->_getIconTexture();
        total += (texture ? texture->displayWidth() : 0) * ICON_FACTOR + LINK_GAP;
    }
    // Each button counts its scaled width plus one gap, the last included, and the start is cut to
    // a whole number. Two icons 100 wide after scaling on a 1001 wide stage total 220, so the row
    // starts at 390 and the second icon at 500.
    double offset = static_cast<std::int32_t>((stageWidth() - total) / 2);
    for (const auto& button : m_folowButtons) {
        const auto& texture = button->_getIconTexture();
        button->_getGraphics()->x(offset);
        button->_getGraphics()->y(LINK_ROW_Y);
        offset += (texture ? texture->displayWidth() : 0) * ICON_FACTOR + LINK_GAP;
    }
}

void ScreenExtra::_activate() {
    if (!m_folowButtons.empty()) {
        m_ostrelSmallLogo._activate();
        // o_fitLogo reads this scale, so it is set back before the fit.
        m_ostrelSmallLogo._getGraphics()->scaleX(1);
        m_ostrelSmallLogo._getGraphics()->scaleY(1);
        o_fitLogo();
    }
    // The pop-up background sits in the gui layer and not in m_graphics, so this class has to add
    // and remove it itself.
    m_guiManager._getLayer()._addChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_activate();
}

void ScreenExtra::_deactivate() {
    m_ostrelSmallLogo._deactivate();
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_deactivate();
}

}  // namespace morvi::mainMenu
