/*
 * Builds the title, the button column and the side buttons, then animates them step by step from
 * _update. Campaign, leaderboard and extras lead to another screen, while the skin, achievements
 * and news buttons relay their clicks to signals of this class through m_relays, for others to act
 * on. The extras label is refitted when its font is redrawn and when the screen is activated,
 * because its size depends on both the text and the logo. Sprites borrowed from the StaticManager
 * in the constructor are handed back in the destructor.
 */
#include "mainMenu/ScreenMainMenu.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::mainMenu {

namespace {

using config::BitmapkontextNames;
using gui::PositionsDefinition;
using localisation::Localization;

constexpr double TITLE_OFFSET_Y = 70;
constexpr double CAMPAIGN_LABEL_SHIFT = 17;
constexpr double PLAY_SIGN_SCALE = 0.5555555555555556;
constexpr double PLAY_SIGN_X = 40;
constexpr double PLAY_SIGN_Y = 48;

constexpr std::int32_t EXTRA_FONT = 22;
constexpr std::int32_t EXTRA_LABEL_SHIFT = 20;
constexpr double EXTRA_AREA_UP = 30;
constexpr std::int32_t EXTRA_AREA_SIZE = 150;
constexpr double LOGO_DOWN = 10;
// Kept clear at the logo's sides by its label.
constexpr double LABEL_ROOM = 6;
constexpr double EXTRA_OFFSET_X = -2;
constexpr double EXTRA_OFFSET_Y = -70;

constexpr std::int32_t SKIN_FONT = 20;
constexpr std::int32_t SKIN_LABEL_X = -30;
constexpr std::int32_t SKIN_LABEL_Y = 34;
constexpr double SKIN_FLARE_AT = 60;
constexpr double SKIN_FLARE_SCALE = 2;
constexpr double SKIN_FLARE_TURN = 0.01;
constexpr std::int32_t BADGE_FONT = 25;
constexpr double BADGE_X = 130;
constexpr double BADGE_Y = 12;
constexpr double BADGE_TURN = 0.682608695652174;
constexpr double BADGE_SCALE = 0.6;
constexpr double SKIN_OFFSET_X = -164;
constexpr double SKIN_OFFSET_Y = -12;
constexpr double SKIN_PULSE = 0.6;
constexpr double SKIN_PHASE_STEP = 0.08;
constexpr double PHASE_WRAP = 3.14;

constexpr double ACHIEVEMENTS_OFFSET_X = 70;
constexpr double ACHIEVEMENTS_OFFSET_Y = 5;

constexpr std::int32_t NEWS_ICON_X = 19;
constexpr std::int32_t NEWS_ICON_Y = 20;
constexpr double NEWS_BG_SCALE = 0.9;
constexpr double NEWS_OFFSET_X = 20;
constexpr double NEWS_OFFSET_Y = -40;
constexpr double NEWS_HIGHLIGHT_STRENGTH = 0.7;

// The title's swing: 0 at the start, 3 at the end, past 4 on the way.
double titleCurve(std::int32_t t) {
    // At p = 1 the factors sum to 56 - 175 + 200 - 100 + 20 = 1, which the leading 3 turns into
    // the end value. At t = 20 the sum is about 1.338, so the curve stands near 4.01, above its
    // goal.
    const double p = t / 100.0;
    return 3 * (56 * std::pow(p, 5) - 175 * std::pow(p, 4) + 200 * std::pow(p, 3) - 100 * p * p + 20 * p);
}

}  // namespace

// Starts at twice the size and ends at 1. The overshoot takes it below 1 on the way: t = 20 gives
// 2 - 1.338, about 0.66.
double ScreenMainMenu::_titleScale(std::int32_t t) { return 1 + (1 - titleCurve(t) / 3); }

// The absolute distance keeps the brightness at 1 or more on both sides of the goal: 4 at t = 0,
// about 2.01 at t = 20 and 1 at t = 100.
double ScreenMainMenu::_titleBrightness(std::int32_t t) { return 1 + std::abs(3 - titleCurve(t)); }

ScreenMainMenu::ScreenMainMenu(gui::GUIManager& guiManager, const std::string& campaignScreenId,
                               const platform::Runtime& runtime)
    : ScreenDefault(guiManager, SCREEN_MAIN_MENU),
      m_title(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::tarskBlastTitle)),
      m_newsHighlight(runtime, NEWS_HIGHLIGHT_STRENGTH) {
    // The title.
    m_title->_setPivotOnTextureByPercent(0.5, 0.5);
    gui::PositionManager::_setPosition(PositionsDefinition::_CENTER_HORIZONTAL, *m_title, 0, TITLE_OFFSET_Y);
    m_graphics->addChild(*m_title);

    // The column: campaign, then leaderboard.
    gui::ButtonMorvi* campaign = _addButton(
        Localization::BUTTON_CAMPAIGN, [this](const gstage::UserData& target) {
            // A payload that is not a string gives null, and the click is then ignored.
            if (const std::string* id = target.get<std::string>()) o_changeScreen(*id);
        },
        campaignScreenId);
    campaign->_text->x(campaign->_text->x() + CAMPAIGN_LABEL_SHIFT);
    m_playSign = gui::StaticManager::_getSpriteTextured(BitmapkontextNames::signPlayCampain);
    m_playSign->_setOffsetScale(PLAY_SIGN_SCALE);
    m_playSign->x(PLAY_SIGN_X);
    m_playSign->y(PLAY_SIGN_Y);
    m_playSign->mouseEnabled(false);
    // Inserting at the last index slips the sign under the topmost child: with 3 children it takes
    // index 2 and the former top moves to 3. The button must already have a child, or the index
    // would be -1.
    campaign->_getGraphics()->addChildAt(*m_playSign, campaign->_getGraphics()->numChildren() - 1);
    _addButtonChangeScreen(Localization::BUTTON_LEADERBOARD, SCREEN_LEADERBOARDS);

    // The extras button with the studio logo.
    m_extraButton = std::make_unique<gui::ButtonMorvi>(SCREEN_EXTRA, gui::MorviShape::EMPTY, EXTRA_FONT,
                                                       EXTRA_LABEL_SHIFT, 0);
    m_extraButton->_text->_alignL();
    m_extraButton->_text->_widthAutoSize();
    // Connected before the text is mapped, so that a redraw caused by the mapping already reaches
    // the fit.
    m_extraButton->_text->_signalRedrawFont().add([this] { o_fitExtraLabel(); });
    Localization::_mapAndUpdateBasic(m_extraButton->_text, Localization::BUTTON_EXTRA);
    gstage::GSpriteElementary* area = m_extraButton->m_buttonArea->_getGraphics();
    m_extraButton->m_buttonArea->_setSize(EXTRA_AREA_SIZE, EXTRA_AREA_SIZE);
    area->y(area->y() - EXTRA_AREA_UP);
    m_logo._getGraphics()->y(LOGO_DOWN);
    m_logo._getGraphics()->mouseEnabled(false);
    m_logo._getGraphics()->mouseChildren(false);
    // Index 0 puts the logo behind the label; with its mouse input off, it does not take the taps
    // meant for the button area.
    m_extraButton->_getGraphics()->addChildAt(*m_logo._getGraphics(), 0);
    gui::PositionManager::_setPosition(PositionsDefinition::_MAIN_MENU_CREDITS_BUTTON, *m_extraButton->_getGraphics(),
                                       EXTRA_OFFSET_X, EXTRA_OFFSET_Y);
    m_graphics->addChild(*m_extraButton->_getGraphics());
    m_extraButton->SIGNAL_CLICK.add([this](const gstage::UserData&) { o_changeScreen(SCREEN_EXTRA); });

    // The skin shop button: a flare behind it and the "new" badge over it.
    m_skinButton = std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_SHELL_3, SKIN_FONT,
                                                      SKIN_LABEL_X, SKIN_LABEL_Y);
    Localization::_mapAndUpdateBasic(m_skinButton->_text, Localization::BUTTON_SKINS);
    m_skinFlare = gui::StaticManager::_getSpriteTextured(BitmapkontextNames::flare);
    m_skinFlare->_setPivotOnTextureByPercent(0.5, 0.5);
    m_skinFlare->blendMode(platform::BlendMode::Add);
    m_skinFlare->x(SKIN_FLARE_AT);
    m_skinFlare->y(SKIN_FLARE_AT);
    m_skinFlare->_setScale(SKIN_FLARE_SCALE, SKIN_FLARE_SCALE);
    m_skinFlare->mouseEnabled(false);
    m_skinButton->_getGraphics()->addChildAt(*m_skinFlare, 0);
    m_badgeHolder = gui::StaticManager::_getSprite();
    // The badge is placed inside this scaled holder, so its 130 and 12 come out as 78 and 7.2 in
    // the button's coordinates.
    m_badgeHolder->_setScale(BADGE_SCALE, BADGE_SCALE);
    m_badgeHolder->mouseEnabled(false);
    m_badgeHolder->mouseChildren(false);
    m_badge = fonts::GFont::_getFontMorviSolid(BADGE_FONT, fonts::GFont::COLOR_GREEN);
    m_badge->_alignL();
    m_badge->x(BADGE_X);
    m_badge->y(BADGE_Y);
    m_badge->rotation(BADGE_TURN);
    Localization::_mapAndUpdateBasic(m_badge, Localization::SHOP_NEW);
    m_badgeHolder->addChild(*m_badge);
    m_skinButton->_getGraphics()->addChild(*m_badgeHolder);
    gui::PositionManager::_setPosition(PositionsDefinition::_MAIN_MENU_SHOP_BUTTONS, *m_skinButton->_getGraphics(),
                                       SKIN_OFFSET_X, SKIN_OFFSET_Y);
    m_graphics->addChild(*m_skinButton->_getGraphics());
    m_relays += relay(m_skinButton->SIGNAL_CLICK, SIGNAL_SHOP_SKIN);

    // The trainings button.
    m_achievementsButton = std::make_unique<achievements::ButtonMorviAchievemets>(runtime);
    gui::PositionManager::_setPosition(PositionsDefinition::_MAIN_MENU_SHOP_BUTTONS,
                                       *m_achievementsButton->_getGraphics(), ACHIEVEMENTS_OFFSET_X,
                                       ACHIEVEMENTS_OFFSET_Y);
    m_graphics->addChild(*m_achievementsButton->_getGraphics());
    m_relays += relay(m_achievementsButton->SIGNAL_CLICK, SIGNAL_OPEN_ACHIEVEMETNS);

    // The news button, hidden until a small news item arrives.
    m_newsButton = std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_2, BitmapkontextNames::signNews,
                                                          gstage::UserData{}, NEWS_ICON_X, NEWS_ICON_Y);
    m_newsButton->m_bgTexture->_getGraphics()->_setOffsetScale(NEWS_BG_SCALE);
    gui::PositionManager::_setPosition(PositionsDefinition::_CENTER_VERTICAL, *m_newsButton->_getGraphics(),
                                       NEWS_OFFSET_X, NEWS_OFFSET_Y);
    m_graphics->addChild(*m_newsButton->_getGraphics());
    m_relays += relay(m_newsButton->SIGNAL_CLICK, SIGNAL_OPEN_NEWS);
    m_newsHighlight._addNode(m_newsButton->_getGraphics());
    _newsButtonVisible(false);
    m_newsHighlight._showHighlight(NEWS_HIGHLIGHT_MS);
}

ScreenMainMenu::~ScreenMainMenu() {
    m_logo._deactivate();
    // The logo hangs on the extras button's graphics, so it is taken off before either member is
    // destroyed.
    m_extraButton->_getGraphics()->removeChild(*m_logo._getGraphics());
    for (gstage::GSpriteElementary* sprite : {m_title, m_playSign, m_skinFlare}) gui::StaticManager::_setSprite(sprite);
    if (m_badgeHolder) {
        // The badge is detached first, so the holder goes back to the StaticManager empty.
        m_badgeHolder->removeChildren();
        gui::StaticManager::_setSprite(m_badgeHolder);
    }
}

void ScreenMainMenu::_newsButtonVisible(bool visible) { m_newsButton->_getGraphics()->active(visible); }

void ScreenMainMenu::_achievemetnsButtonVisible(bool visible) {
    m_achievementsButton->_achievementsButtonVisible(visible);
}

void ScreenMainMenu::_achievemetnsButtonLighting(bool visible) {
    m_achievementsButton->_achievemetnsButtonLighting(visible);
}

void ScreenMainMenu::_achievemetnsButtonNew() { m_achievementsButton->_achievemetnsButtonNew(); }

void ScreenMainMenu::_activate() {
    ScreenDefault::_activate();
    m_logo._activate();
    // The logo's lettering is laid out only now.
    o_fitExtraLabel();
}

void ScreenMainMenu::_deactivate() {
    ScreenDefault::_deactivate();
    m_logo._deactivate();
}

void ScreenMainMenu::_update() {
    ScreenDefault::_update();
    m_skinFlare->rotation(m_skinFlare->rotation() + SKIN_FLARE_TURN);
    // Each call is one step of t, so the swing runs by updates and not by elapsed time. Once
    // m_totalTime is reached, this block is skipped and the title keeps the values set last, while
    // the counter goes on.
    if (m_currentTime < m_totalTime) {
        const double brightness = _titleBrightness(m_currentTime);
        m_title->red(brightness);
        m_title->green(brightness);
        m_title->blue(brightness);
        m_title->alpha(1);
        const double scale = _titleScale(m_currentTime);
        m_title->_setScale(scale, scale);
    }
    ++m_currentTime;
    // Wrapping a growing phase at 3.14, just under pi, keeps the sine from turning negative, so
    // the button's brightness moves between 1 and 1.6 and does not dip below normal. At 0.08 a
    // call, one pulse takes about 39 calls.
    const double k = std::sin(std::fmod(m_skinPhase, PHASE_WRAP)) * SKIN_PULSE;
    gstage::GSpriteElementary* skin = m_skinButton->_getGraphics();
    skin->red(1 + k);
    skin->green(1 + k);
    skin->blue(1 + k);
    m_skinPhase += SKIN_PHASE_STEP;
    m_newsHighlight._update();
    m_achievementsButton->_update();
}

void ScreenMainMenu::o_fitExtraLabel() {
    // The label stands centred on the logo's lettering and no wider than it,
    // whatever the language's word; the lettering is there while the screen is.
    fonts::MTextField& label = *m_extraButton->_text;
    const platform::Rect& text = label._textRect();
    // The measured rectangle is divided by the text scale to get the label's own units: 300 at a
    // scale of 2 is 150. A scale of zero or less is replaced by 1, which keeps the division valid.
    const double scale = label.textScale() > 0 ? label.textScale() : 1;
    const double width = text.width / scale;
    const gstage::GSpriteElementary& logo = *m_logo._getGraphics();
    const double logoWidth = m_logo._getWidth() * logo.scaleX();
    // Without a measured text or logo there is nothing to fit, so the label keeps its scale and
    // position.
    if (width <= 0 || logoWidth <= 0) return;
    // Capped at 1, so a short word is not enlarged. A 150 wide text on a 106 wide logo gives (106
    // - 6) / 150, about 0.667.
    const double k = std::min(1.0, (logoWidth - LABEL_ROOM) / width);
    label.scaleX(k);
    label.scaleY(k);
    // Brings the middle of the text, not the label's origin, to the middle of the logo. In that
    // example, with logo.x and text.x at 0, this is 53 - 75 * 0.667 = 3, which leaves 3 clear on
    // each side.
    label.x(std::round(logo.x() + logoWidth / 2 - (text.x + text.width / 2) / scale * k));
}

}  // namespace morvi::mainMenu
