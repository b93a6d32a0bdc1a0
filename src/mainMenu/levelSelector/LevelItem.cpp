/*
 * Draws one level button from two stored words, the status and the achievements. The setters may
 * be called at any time: before _init they only store the word, afterwards they redraw through
 * o_applyLook. Presses on the background go through the tap detector and come out as
 * SIGNAL_CLICK_CALLBACK carrying the item itself. The alert and the highlight are separate from
 * that look and can be set before _init; _update gives both their pulse.
 */
#include "mainMenu/levelSelector/LevelItem.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"

namespace morvi::mainMenu {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

constexpr double ART_SCALE = 1 / 1.66;
constexpr double BUTTON_WIDTH = 98;
constexpr double PULSE_STEP = 0.15;
// Just under pi, so a phase folded into this range gives a sine that never goes negative.
constexpr double PULSE_PERIOD = 3.14;

std::shared_ptr<platform::Texture> texture(std::int32_t id) { return config::GraphicsDatabase::_getTexture(id); }

}  // namespace

LevelItem::LevelItem(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime,
                     std::int32_t levelIndex, std::string levelID)
    : _levelID(std::move(levelID)), _levelIndex(levelIndex), m_globalStage(globalStage), m_runtime(runtime) {
    m_graphics->mouseChildren(true);
}

LevelItem::~LevelItem() {
    // The nodes are detached first, so that no sprite goes back to StaticManager while still a
    // child here.
    if (m_graphics) m_graphics->removeChildren();
    for (auto* sprite : {m_background, m_resultFish, m_padlock, m_alert, m_glow})
        if (sprite) StaticManager::_setSprite(sprite);
    if (m_number) m_number->dispose();
}

void LevelItem::_init() {
    // A second run would replace the node pointers and lose the first sprites.
    if (m_initialized) return;
    m_initialized = true;
    m_background = StaticManager::_getSprite();
    m_background->_setPivotOnTextureByPercent(0, 0);
    m_background->mouseEnabled(true);
    // Made before the mouse slots are connected, since both handlers use it unchecked.
    m_click = std::make_unique<gui::ClickOnSamePlace>(m_globalStage, m_runtime);
    m_downSlot = m_background->mouseDown().connect([this](const platform::NodeMouseEvent&) { m_click->_mouseDown(); });
    m_upSlot = m_background->mouseUp().connect([this](const platform::NodeMouseEvent&) { m_click->_mouseUp(); });
    m_click->SIGNAL_CLICK.add([this] { SIGNAL_CLICK_CALLBACK.dispatch(this); });

    m_number = fonts::GFont::_getFontMorviNumberYellow(30, 3);
    m_number->_padding = -2;
    m_number->_align = "left";
    // Indexes start at 0 and the shown numbers at 1.
    m_number->_value(std::to_string(_levelIndex + 1));
    // Centred and cut to a whole unit: a number 41 wide gives 57 / 2 = 28.5, so x is 28.
    m_number->x(static_cast<std::int32_t>((BUTTON_WIDTH - m_number->_width()) / 2));
    m_number->y(38);
    m_number->mouseEnabled(false);
    m_number->mouseChildren(false);

    m_resultFish = StaticManager::_getSprite();
    m_resultFish->_setPivotOnTextureByPercent(0, 0);
    m_resultFish->_setOffsetScale(ART_SCALE);
    m_resultFish->_setScale(0.9, 0.9);
    m_resultFish->x(56);
    m_resultFish->y(14);

    m_graphics->addChild(*m_background);
    m_graphics->addChild(*m_number);
    m_graphics->addChild(*m_resultFish);
    // An alert set before _init is already a child; it is added again after the background, number
    // and fish.
    if (m_alert) m_graphics->addChild(*m_alert);
    // A glow made before stays behind everything.
    if (m_glow) m_graphics->addChildAt(*m_glow, 0);
    // Shows whatever status and achievements were stored so far; it needs the background, number
    // and fish made above.
    o_applyLook();
}

void LevelItem::_setStatus(const std::string& status) {
    m_status = status;
    if (m_initialized) o_applyLook();
}

void LevelItem::_setAchievements(const std::string& achievementsCompleted) {
    m_achievements = achievementsCompleted;
    if (m_initialized) o_applyLook();
}

// Locked wins over the achievements, which stay stored and show once the status changes. The other
// statuses all look alike here, with the background chosen by the achievements word alone.
void LevelItem::o_applyLook() {
    if (m_status == LOCKED) {
        m_background->_setTexture(texture(BitmapkontextNames::bgLevelItemLock));
        m_number->visible(false);
        m_resultFish->visible(false);
        // Made on the first lock and then only hidden or shown, so repeated status changes add no
        // further sprites.
        if (!m_padlock) {
            m_padlock = StaticManager::_getSprite();
            m_padlock->_setPivotOnTextureByPercent(0, 0);
            m_padlock->_setTexture(texture(BitmapkontextNames::locked));
            m_padlock->_setOffsetScale(ART_SCALE);
            m_padlock->x(30);
            m_padlock->y(30);
            m_graphics->addChild(*m_padlock);
        }
        m_padlock->visible(true);
        return;
    }
    if (m_padlock) m_padlock->visible(false);
    m_number->visible(true);
    m_resultFish->visible(true);
    // Cleared first, so that a fish from an earlier "ach4" does not stay when the word changes.
    m_resultFish->_setTexture(nullptr);
    std::int32_t id = -1;
    if (m_achievements == "none") id = BitmapkontextNames::bgLevelItemAch0;
    if (m_achievements == "ach1") id = BitmapkontextNames::bgLevelItemAch1;
    if (m_achievements == "ach2") id = BitmapkontextNames::bgLevelItemAch2;
    if (m_achievements == "ach3") id = BitmapkontextNames::bgLevelItemAch3;
    if (m_achievements == "ach4") {
        id = BitmapkontextNames::bgLevelItemAch3All;
        m_resultFish->_setTexture(texture(BitmapkontextNames::goldFishSmall));
    }
    // Another word leaves the background as it was.
    if (id >= 0) m_background->_setTexture(texture(id));
}

void LevelItem::_setAlert() {
    if (m_alert) return;
    m_alert = StaticManager::_getSprite();
    m_alert->_setTexture(texture(BitmapkontextNames::alertSignGlow));
    m_alert->_setOffsetScale(0.5);
    m_alert->x(10);
    m_alert->y(24);
    m_graphics->addChild(*m_alert);
}

void LevelItem::_playHighlight() {
    m_highlight = true;
    // Calling again while highlighted keeps the one glow and does not restart the pulse.
    if (m_glow) return;
    m_glow = StaticManager::_getSprite();
    m_glow->_setPivotOnTextureByPercent(0, 0);
    m_glow->_setTexture(texture(BitmapkontextNames::bgLevelItemLight));
    m_glow->blendMode(platform::BlendMode::Add);
    m_glow->x(0);
    m_glow->y(2);
    m_graphics->addChildAt(*m_glow, 0);
}

void LevelItem::_stopHightlight() {
    // _update leaves the last brightness on the graphics, so the tint has to be put back by hand.
    m_graphics->red(1);
    m_graphics->green(1);
    m_graphics->blue(1);
    m_highlight = false;
    if (m_glow) StaticManager::_setSprite(m_glow);
    // Cleared so that the destructor does not return the same sprite twice and the next highlight
    // makes a new one.
    m_glow = nullptr;
}

void LevelItem::_update() {
    if (m_alert) {
        // Swings between 0.8 and 1 and repeats about every 21 updates (3.14 / 0.15). After ten
        // steps the phase is 1.5, its sine about 0.997 and the scale almost 1.
        const double scale = 0.8 + 0.2 * std::sin(std::fmod(m_alertPhase, PULSE_PERIOD));
        m_alert->_setScale(scale, scale);
        m_alertPhase += PULSE_STEP;
    }
    if (m_highlight) {
        // The same half wave on the colour channels, from 1 up to 1.6, so the button brightens but
        // never goes darker than normal.
        const double shine = 1 + 0.6 * std::sin(std::fmod(m_highlightPhase, PULSE_PERIOD));
        m_graphics->red(shine);
        m_graphics->green(shine);
        m_graphics->blue(shine);
        m_highlightPhase += PULSE_STEP;
    }
}

}  // namespace morvi::mainMenu
