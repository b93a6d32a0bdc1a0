/*
 * Shows either an information row with its buttons or one pulsing message under a common root,
 * swapping the two by attaching one and detaching the other. The share button's look is a separate
 * state, held by the row's nodes and two fields, so it can be set while a message is showing and
 * is kept through a swap. Taps leave as two signals, one for information and one for sharing, and
 * the share state decides which of them the share button sends.
 */
#include "achievements/GAchBottomLine.h"

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/MorviShape.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::achievements {

using config::BitmapkontextNames;
using gui::StaticManager;
using localisation::Localization;

namespace {

constexpr std::uint32_t RED = 0xFF532B;
constexpr std::uint32_t GREEN = 0xB5FE01;

// Sets one factor on all three channels of the node: 0.5 dims it and 1 gives the full colour back.
void greyButton(gstage::GSpriteElementary* node, double v) {
    node->red(v);
    node->green(v);
    node->blue(v);
}

}  // namespace

GAchBottomLine::GAchBottomLine()
    : m_root(StaticManager::_getSprite()),
      m_infoLayout(StaticManager::_getSprite()),
      m_infoText(fonts::GFont::_getFontMorviSolid(18)),
      m_completedMark(fonts::GFont::_getFontMorviSolid(14, GREEN)),
      m_buttonInfo(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, 20, 4, -10)),
      m_buttonTake(std::make_unique<popUp::ButtonCollectV2>(24, 180, true)),
      m_shareLock(StaticManager::_getSprite()),
      m_shareLockIcon(StaticManager::_getSprite(graphics::AnimationPicture::_texture(BitmapkontextNames::locked))),
      m_shareLockText(fonts::GFont::_getFontMorviSolid(14, 0xE1A41E)),
      m_collected(StaticManager::_getSprite()),
      m_collectedIcon(StaticManager::_getSprite(graphics::AnimationPicture::_texture(BitmapkontextNames::doneBigGold))),
      m_collectedText(fonts::GFont::_getFontMorviSolid(20, 0xFFFF00)) {
    m_root->mouseChildren(true);
    m_infoLayout->mouseChildren(true);

    m_infoText->_width(350);
    m_infoText->_height(80);
    m_infoText->_alignC();
    m_infoText->_alignVC();
    m_infoText->x(16);
    m_infoLayout->addChild(*m_infoText);

    m_completedMark->_width(170);
    m_completedMark->_alignC();
    m_completedMark->x(366);
    m_completedMark->y(28);
    Localization::_mapAndUpdateBasic(m_completedMark, "#GLOBAL_ACHIEVEMENTS_COMPLETED");
    m_infoLayout->addChild(*m_completedMark);

    m_buttonInfo->_text->_width(104);
    m_buttonInfo->_text->_alignC();
    Localization::_mapAndUpdateBasic(m_buttonInfo->_text, "#BUTTON_INFO");
    m_buttonInfo->m_bgTexture->_getGraphics()->_setScale(0.45, 0.65);
    m_buttonInfo->m_buttonArea->_setSize(100, 50);
    m_buttonInfo->_getGraphics()->x(396);
    m_buttonInfo->_getGraphics()->y(9);
    // A tap here leaves by the same signal as a tap on the locked share button, so a listener
    // cannot tell the two apart.
    m_relays += relay(m_buttonInfo->SIGNAL_CLICK, SIGNAL_CLICK_INFO);
    m_infoLayout->addChild(*m_buttonInfo->_getGraphics());

    Localization::_mapAndUpdateBasic(m_buttonTake->_text, "#BUTTON_SHARE_SCREEN");
    gstage::GSpriteElementary* takeBg = m_buttonTake->m_bgTexture->_getGraphics();
    takeBg->_setScale(0.8, 0.65);
    takeBg->y(takeBg->y() + 5);
    // Laid out on the pill as drawn, which then takes the taps.
    m_buttonTake->_layout();
    m_buttonTake->_getGraphics()->x(510);
    m_buttonTake->_getGraphics()->y(4);
    // Completed is tested first because _buttonShareCompleted leaves m_locked as it was: after
    // Locked and then Completed, m_locked is still true but the tap does nothing.
    m_buttonTake->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        if (m_take == Take::Completed) return;  // the collected look takes no taps
        if (m_locked) SIGNAL_CLICK_INFO.dispatch();
        else SIGNAL_CLICK_SHARE.dispatch();
    });

    m_shareLockIcon->_setScale(0.43, 0.43);
    m_shareLockIcon->x(-26);
    m_shareLockIcon->y(-6);
    m_shareLock->addChild(*m_shareLockIcon);
    // The automatic width matters to o_placeShareLock, which centres by the width the text
    // reports.
    m_shareLockText->_widthAutoSize();
    m_shareLock->addChild(*m_shareLockText);
    // Connected before the text is bound, so that any later redraw, with a wording of another
    // length, centres the label again. The direct call below places it even if binding has not
    // redrawn it.
    m_lockRedrawSlot = m_shareLockText->_signalRedrawFont().connect([this] { o_placeShareLock(); });
    Localization::_mapAndUpdateBasic(m_shareLockText, "#SHARE_BUTTON_LOCK");
    o_placeShareLock();

    m_collectedIcon->_setScale(0.7, 0.7);
    m_collectedIcon->x(550);
    m_collectedIcon->y(40);
    m_collectedText->_width(180);
    m_collectedText->_alignC();
    m_collectedText->x(530);
    m_collectedText->y(22);
    Localization::_mapAndUpdateBasic(m_collectedText, "#BUTTON_SHARE_COMPLETED");
    m_collected->addChild(*m_collectedIcon);
    m_collected->addChild(*m_collectedText);

    // Without sharing these nodes are still built but stay off the row, so the share methods can
    // be called without checking the setting.
    if (foundation::Constants::_ALLLOWED_SHARE_SCREEN) {
        m_infoLayout->addChild(*m_buttonTake->_getGraphics());
        m_infoLayout->addChild(*m_shareLock);
        m_infoLayout->addChild(*m_collected);
    }
    // Both calls are needed for a defined start: the first sets the share look and hides the two
    // overlays, the second puts the opening message on the still empty root.
    _buttonShareActive();
    _setLayoutAchievementSelect();
}

GAchBottomLine::~GAchBottomLine() {
    // Everything is detached while the buttons and the message still exist, as members are
    // destroyed only after this body. The sprites handed back next then carry no children, and the
    // containers follow their icons.
    for (auto* n : {m_root, m_infoLayout, m_shareLock, m_collected}) n->removeChildren();
    for (auto* s : {m_shareLockIcon, m_collectedIcon, m_shareLock, m_collected, m_infoLayout, m_root})
        StaticManager::_setSprite(s);
}

// Centres the text within the 210 units from x = 520: a width of 110 gives 520 + 50 = 570, and a
// width of 250 starts at 500, reaching out equally on both sides. The icon hangs to the left and
// is not counted.
void GAchBottomLine::o_placeShareLock() {
    m_shareLock->x(520 + (210 - m_shareLockText->_width()) / 2);
    m_shareLock->y(60);
}

// The parent checks let the same layout be asked for repeatedly, with no second add and no removal
// of a node that is not there.
void GAchBottomLine::o_showInfo(bool completed) {
    if (m_message._getGraphics()->parent() == m_root) m_root->removeChild(*m_message._getGraphics());
    if (m_infoLayout->parent() != m_root) m_root->addChild(*m_infoLayout);
    m_completedMark->visible(completed);
    m_buttonInfo->_getGraphics()->visible(true);
}

// The info row is only detached, so its texts and share look are there again when o_showInfo puts
// it back.
void GAchBottomLine::o_showMessage(const std::string& key, std::uint32_t color, std::vector<std::string> arguments) {
    if (m_infoLayout->parent() == m_root) m_root->removeChild(*m_infoLayout);
    if (m_message._getGraphics()->parent() != m_root) m_root->addChild(*m_message._getGraphics());
    m_message._setMessage(key, color, std::move(arguments));
}

void GAchBottomLine::_setLayoutInfo() { o_showInfo(false); }
void GAchBottomLine::_setLayoutInfoCompleted() { o_showInfo(true); }
void GAchBottomLine::_setLayoutCompletePrevius() { o_showMessage("#POPUP_GLOBAL_ACHIEVEMNT_COMPLETE_PREVIOUS", RED); }
// The 30 fills the text's placeholder; it matches ButtonMorviAchievemets::UNLOCK_LEVEL and has to
// change with it.
void GAchBottomLine::_setLayoutAchievementLock() { o_showMessage("#POPUP_GLOBAL_ACHIEVEMNT_LOCKED", RED, {"30"}); }
void GAchBottomLine::_setLayoutAchievementSelect() { o_showMessage("#POPUP_GLOBAL_ACHIEVEMNT_SELECT", GREEN); }

// Each of the three share methods sets both overlays and the tint outright, so they can follow one
// another in any order.
void GAchBottomLine::_buttonShareActive() {
    m_take = Take::Active;
    m_locked = false;
    m_buttonTake->_textInfoVisible(true);
    greyButton(m_buttonTake->_getGraphics(), 1);
    m_shareLock->visible(false);
    m_collected->visible(false);
}

// The button's own text is hidden because the collected icon and text are drawn over the same
// place.
void GAchBottomLine::_buttonShareCompleted() {
    m_take = Take::Completed;
    m_buttonTake->_textInfoVisible(false);
    greyButton(m_buttonTake->_getGraphics(), 0.5);
    m_collected->visible(true);
    m_shareLock->visible(false);
}

// The button still takes taps in this look; m_locked turns them into a request for information.
void GAchBottomLine::_buttonShareLocked() {
    m_take = Take::Locked;
    m_locked = true;
    m_buttonTake->_textInfoVisible(true);
    greyButton(m_buttonTake->_getGraphics(), 0.5);
    m_shareLock->visible(true);
    m_collected->visible(false);
}

void GAchBottomLine::_buttonShareValue(std::int32_t coins) { m_buttonTake->_setValue(coins); }

// The pulse runs on while the info row is shown, so a message that comes back may start anywhere
// in its cycle.
void GAchBottomLine::_update() { m_message._update(); }

}  // namespace morvi::achievements
