#include "mainMenu/ScreenExtra.h"

#include <iostream>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "localisation/Localization.h"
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
    return static_cast<std::int32_t>(foundation::Constants::_STAGE_WIDTH * foundation::Constants::_CAMERA_ZOOM);
}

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
    m_nickSlot = m_playerProfile.SIGNAL_PLAYER_NICK_NAME_CHANGED.add([this](const std::string& nick) { o_setNickName(nick); });
    _setVersion(std::string());

    _addDirectIcon(config::BitmapkontextNames::iconDevelopBlog, _studioUrl());
    gui::ButtonMorviIcon& link = *m_folowButtons.front();
    link.m_icon->alpha(0);
    link._rollOverEffectEnabled = false;
    m_ostrelSmallLogo._getGraphics()->y(LOGO_Y);
    link._getGraphics()->addChild(*m_ostrelSmallLogo._getGraphics());
    o_refreshPositions();
    link._getGraphics()->x(link._getGraphics()->x() + FIRST_SHIFT);
    m_refreshSlot = L::SIGNAL_REFRESH_LOCALIZACTION.add([this] { o_refreshPositions(); });

    _addButtonChangeScreen(L::BUTTON_CREDITS, SCREEN_CREDITS, 1);
    _addButtonChangeScreen(L::BUTTON_PLAY_VIDEO, SCREEN_PLAY_VIDEO, 1);
    _setBackButton(SCREEN_MAIN_MENU);
}

ScreenExtra::~ScreenExtra() {
    m_playerProfile.SIGNAL_PLAYER_NICK_NAME_CHANGED.remove(m_nickSlot);
    L::SIGNAL_REFRESH_LOCALIZACTION.remove(m_refreshSlot);
    m_ostrelSmallLogo._deactivate();
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    if (!m_folowButtons.empty()) m_folowButtons.front()->_getGraphics()->removeChild(*m_ostrelSmallLogo._getGraphics());
}

std::string ScreenExtra::_studioUrl() {
    const std::string url = platform::Settings::global().text(STUDIO_URL_SETTING, STUDIO_URL);
    if (isHttps(url)) return url;
    std::cerr << "extras: the studio address setting is not an https address; the built-in one is used\n";
    return STUDIO_URL;
}

std::string ScreenExtra::_literalNick(const std::string& nick) {
    std::string shown = platform::TextMarkup::escape(nick);
    if (!shown.empty() && shown.front() == '#') shown.replace(0, 1, "&#35;");
    return shown;
}

void ScreenExtra::_setVersion(const std::string& version) {
    L::_mapAndUpdateAdvancedSubstitue(m_mainText, L::MENU_ABOUT_MAIN_TEXT, platform::TextMarkup::escape(version));
}

void ScreenExtra::o_setNickName(const std::string& title) {
    L::_mapAndUpdateAdvanced(m_thanks, _literalNick(title), " ", L::MENU_ABOUT_THANKS);
}

void ScreenExtra::_addDirectIcon(std::int32_t textureID, const std::string& url) {
    auto button = std::make_unique<gui::ButtonMorviIcon>(-1, textureID, gstage::UserData(url), 0, 0, ICON_FACTOR);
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
    double offset = static_cast<std::int32_t>((stageWidth() - total) / 2);
    for (const auto& button : m_folowButtons) {
        const auto& texture = button->_getIconTexture();
        button->_getGraphics()->x(offset);
        button->_getGraphics()->y(LINK_ROW_Y);
        offset += (texture ? texture->displayWidth() : 0) * ICON_FACTOR + LINK_GAP;
    }
}

void ScreenExtra::_activate() {
    m_ostrelSmallLogo._activate();
    m_ostrelSmallLogo._getGraphics()->scaleX(1);
    m_ostrelSmallLogo._getGraphics()->scaleY(1);
    m_guiManager._getLayer()._addChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_activate();
}

void ScreenExtra::_deactivate() {
    m_ostrelSmallLogo._deactivate();
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_deactivate();
}

}  // namespace morvi::mainMenu
