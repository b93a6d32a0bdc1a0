/*
 * Turns a world's counters, status and lock kind into what its card displays. The counter setters
 * store their pair of numbers and then recompute one weighted progress value, which picks the text
 * colour, the border and the sparkle. Status changes reach the protected hooks, which switch
 * between the price button and the counts, while the lock kind decides which extra nodes hang on
 * the card. _update must run regularly, because the countdown, the highlight and the loading
 * display advance there. The price in m_value links status and lock: a price of 0 takes the lock
 * display away.
 */
#include "mainMenu/worldSelector/WorldItemPlayAble.h"

#include <array>
#include <charconv>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/DateTimeHelper.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"

namespace morvi::mainMenu {

using config::BitmapkontextNames;
using gui::StaticManager;
using localisation::Localization;

namespace {

constexpr std::uint32_t LIME = 0xB5FE01;
constexpr double ART_SCALE = 1 / 1.66;
constexpr int BUBBLES = 20;

}  // namespace

// Builds every node once. The two lock texts are created and placed here but not added to the
// card; _setLockType attaches them when a waiting lock needs them.
WorldItemPlayAble::WorldItemPlayAble(foundation::IGlobalStage& globalStage, platform::Runtime& runtime,
                                     std::int32_t worldIndex, std::string worldID, std::string screenID,
                                     const std::string& iconID, std::string type)
    : WorldItemAbstract(globalStage, runtime, worldIndex, std::move(worldID), std::move(screenID), iconID,
                        std::move(type)),
      m_fishiesValue(fonts::GFont::_getFontMorviSolid(18)),
      m_starsValue(fonts::GFont::_getFontMorviSolid(18)),
      m_iconFish(StaticManager::_getSprite()),
      m_iconStar(StaticManager::_getSprite()),
      m_BuyWorldButton(std::make_unique<gui::BuyWorldButton>()),
      m_clickOnSamePlaceBuy(std::make_unique<gui::ClickOnSamePlace>(globalStage, runtime)),
      m_worldCompleted(fonts::GFont::_getFontMorviSolid(22, LIME)),
      m_lockTime(fonts::GFont::_getFontMorviSolid(18)),
      m_timeout(fonts::GFont::_getFontMorviSolid(30, LIME)) {
    // A starting price only; o_setBuy overwrites it with the one looked up for this world.
    m_BuyWorldButton->_setValue(500);
    m_BuyWorldButton->_getGraphics()->x(4);
    m_BuyWorldButton->_getGraphics()->y(240);
    // The button's press and release both go through the ClickOnSamePlace helper, and its click
    // signal, not the raw release, sends the world id out as SIGNAL_CLICK_BUY.
    m_BuyWorldButton->_getMouseDown().add([this](const gstage::UserData&) { m_clickOnSamePlaceBuy->_mouseDown(); });
    m_BuyWorldButton->_getMouseUp().add([this](const gstage::UserData&) { m_clickOnSamePlaceBuy->_mouseUp(); });
    m_clickOnSamePlaceBuy->SIGNAL_CLICK.add([this] { SIGNAL_CLICK_BUY.dispatch(_worldID); });

    m_fishiesValue->x(142);
    m_fishiesValue->y(249);
    m_starsValue->x(142);
    m_starsValue->y(279);
    for (auto [icon, id, x, y] : {std::tuple{m_iconFish, BitmapkontextNames::goldFishSmall, 70, 250},
                                  std::tuple{m_iconStar, BitmapkontextNames::starSmall2, 73, 279}}) {
        icon->_setPivotOnTextureByPercent(0, 0);
        icon->_setTexture(config::GraphicsDatabase::_getTexture(id));
        icon->_setOffsetScale(ART_SCALE);
        icon->x(x);
        icon->y(y);
    }
    m_worldCompleted->_alignC();
    m_worldCompleted->_width(270);
    m_worldCompleted->y(308);
    m_lockTime->_alignC();
    m_lockTime->_width(266);
    m_lockTime->y(340);
    Localization::_mapAndUpdateBasic(m_lockTime, Localization::WORLD_UNLOCK_TIME);
    m_timeout->_alignC();
    m_timeout->_width(266);
    m_timeout->y(360);
    // Start text only; _update replaces it while a waiting lock still has time left.
    m_timeout->_setText("00:00:56");
    for (fonts::MTextField* field : {m_fishiesValue, m_starsValue, m_worldCompleted, m_lockTime, m_timeout})
        field->mouseEnabled(false);

    m_graphics->addChild(*m_fishiesValue);
    m_graphics->addChild(*m_starsValue);
    m_graphics->addChild(*m_iconFish);
    m_graphics->addChild(*m_iconStar);
    m_graphics->addChild(*m_BuyWorldButton->_getGraphics());
    m_graphics->addChild(*m_worldCompleted);
    // All counters are still 0 here, so the card starts with the red line at 0% and the plain
    // border.
    _refreshAdvancedProgress();
}

WorldItemPlayAble::~WorldItemPlayAble() {
    // The tween goes first because its finish callback writes m_flareShown and disposes m_flare,
    // both of which die with this object.
    m_flareTween._remove();
    if (m_graphics) m_graphics->removeChildren();
    // The icons came from StaticManager and go back to it, after removeChildren has taken them off
    // the card.
    StaticManager::_setSprite(m_iconFish);
    StaticManager::_setSprite(m_iconStar);
}

// Weighs a level as 3, a star as a third and a gold fish as 1.2, and cuts both sums to whole
// numbers before dividing. With 10 of 20 levels, 30 of 60 stars and 5 of 10 fish the score is 30 +
// 10 + 6 = 46 of 60 + 20 + 12 = 92, so the ratio is 0.5, the percentage 50 and the colour
// 0xFFCC00.
WorldItemPlayAble::Progress WorldItemPlayAble::_getProgress(std::int32_t level, std::int32_t levelTotal,
                                                           std::int32_t stars, std::int32_t starsTotal,
                                                           std::int32_t goldFish, std::int32_t goldfishTotal) {
    const auto score = static_cast<std::int64_t>(level * 3.0 + stars / 3.0 + goldFish * 1.2);
    const auto total = static_cast<std::int64_t>(levelTotal * 3.0 + starsTotal / 3.0 + goldfishTotal * 1.2);
    // Nothing to collect is nothing collected, not a finished world.
    const double ratio = total == 0 ? 0 : static_cast<double>(score) / static_cast<double>(total);
    Progress progress{false, LIME, ratio, static_cast<std::int32_t>(ratio * 100)};
    // The tests run upwards, so a shared limit belongs to the lower band: exactly 0.2 is still
    // red. A ratio above 0.999 reaches the last branch, which keeps the LIME set at the start and
    // marks the world complete.
    if (ratio >= 0 && ratio <= 0.2)
        progress.colour = 0xFF0000;
    else if (ratio >= 0.2 && ratio <= 0.4)
        progress.colour = 0xFF6600;
    else if (ratio >= 0.4 && ratio <= 0.7)
        progress.colour = 0xFFCC00;
    else if (ratio >= 0.7 && ratio <= 0.999)
        progress.colour = LIME;
    else
        progress.complete = true;
    return progress;
}

std::string WorldItemPlayAble::_percentText(double ratio) {
    // Scaling by 10000 before rounding up keeps two decimals: 1/3 gives 3333.33, then 3334, then
    // 33.34. A ratio of 0.5 comes out as "50", without trailing zeros.
    const double percent = std::ceil(ratio * 10000) / 100;
    std::array<char, 32> buffer{};
    // to_chars ignores the locale, so the decimal sign is a point in each language. It writes no
    // terminating zero, hence the string is built up to the returned end.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent).ptr;
    return std::string(buffer.data(), end);
}

// The numbers are kept as well as shown, since the progress line mixes them with the fish and
// level counts, which arrive through separate calls in any order.
void WorldItemPlayAble::_setStarsOnWorld(std::int32_t playerStars, std::int32_t maximumStars) {
    m_stars = playerStars;
    m_starsTotal = maximumStars;
    m_starsValue->_setText(std::to_string(playerStars) + "/" + std::to_string(maximumStars));
    _refreshAdvancedProgress();
}

void WorldItemPlayAble::_setGoldFishOnWorld(std::int32_t playerFishes, std::int32_t maximumFisies) {
    m_goldFish = playerFishes;
    m_goldFishTotal = maximumFisies;
    m_fishiesValue->_setText(std::to_string(playerFishes) + "/" + std::to_string(maximumFisies));
    _refreshAdvancedProgress();
}

// Levels have no text field of their own; they show up only through the progress line.
void WorldItemPlayAble::_setLevelPlayed(std::int32_t actualLevels, std::int32_t totalLevels) {
    m_level = actualLevels;
    m_levelTotal = totalLevels;
    _refreshAdvancedProgress();
}

// Safe to repeat after each counter change: border, colour and text follow the current ratio in
// both directions, and only the sparkle is made a single time.
void WorldItemPlayAble::_refreshAdvancedProgress() {
    const Progress progress = _getProgress(m_level, m_levelTotal, m_stars, m_starsTotal, m_goldFish, m_goldFishTotal);
    // The sparkle of a complete world stays for the run once made.
    if (progress.complete && !m_star) {
        m_star = std::make_unique<graphics::StarAnimationRandom>(BitmapkontextNames::starBigSmallstarBigArt);
        struct Band {
            double x0, x1, y0, y1;
        };
        // Four strips along the left, right, top and lower part of the card. Two passes over them
        // give eight stars, each at a random spot inside its strip, so the middle of the card
        // stays free.
        const Band bands[] = {{20, 39, 10, 240}, {245, 264, 10, 240}, {20, 264, 10, 30}, {20, 264, 200, 220}};
        for (int pass = 0; pass < 2; ++pass)
            for (const Band& band : bands)
                m_star->_addStar(static_cast<std::int32_t>(band.x0 + m_runtime.random() * (band.x1 - band.x0)),
                                 band.y0 + m_runtime.random() * (band.y1 - band.y0));
        m_graphics->addChild(*m_star);
    }
    m_border->_setTexture(config::GraphicsDatabase::_getTexture(progress.complete ? BitmapkontextNames::worldBgCompleted
                                                                                  : BitmapkontextNames::worldBg));
    m_worldCompleted->_colorRedraw(progress.colour);
    Localization::_mapAndUpdateAdvanced(m_worldCompleted, Localization::COMPLETED, " ", _percentText(progress.ratio),
                                        "%");
}

void WorldItemPlayAble::_setStatus(const std::string& status) {
    // The old status has to be compared before the base class handles the new one. Only the step
    // from READY_TO_BUY to READY_TO_PLAY plays the burst; a card that goes from LOCKED straight to
    // READY_TO_PLAY stays quiet.
    if (m_status == READY_TO_BUY && status == READY_TO_PLAY) o_unlockEffect();
    WorldItemAbstract::_setStatus(status);
}

void WorldItemPlayAble::o_showCounts(bool on) {
    // The list type is spelled out because text fields and sprites are different pointer types and
    // must both convert to platform::Node*.
    for (platform::Node* node : std::initializer_list<platform::Node*>{m_fishiesValue, m_starsValue, m_iconFish,
                                                                        m_iconStar, m_worldCompleted})
        node->visible(on);
}

void WorldItemPlayAble::o_completed() {
    WorldItemAbstract::o_completed();
    m_BuyWorldButton->_getGraphics()->visible(false);
    o_showCounts(true);
}

void WorldItemPlayAble::o_ready() {
    WorldItemAbstract::o_ready();
    m_BuyWorldButton->_getGraphics()->visible(false);
    o_showCounts(true);
}

// Hides the price button and the counts alike, so a locked card shows neither; o_setBuy differs by
// bringing the button back.
void WorldItemPlayAble::o_setLocked() {
    WorldItemAbstract::o_setLocked();
    m_BuyWorldButton->_getGraphics()->visible(false);
    o_showCounts(false);
}

void WorldItemPlayAble::o_setBuy() {
    WorldItemAbstract::o_setBuy();
    // The price is looked up again on each entry into this state. It must be stored before
    // o_refreshLock, which reads m_value to decide whether the world is free.
    m_value = playerProfile::GoldLogic::_getGoldById(_worldID);
    m_BuyWorldButton->_setValue(m_value);
    o_refreshLock();
    m_BuyWorldButton->_getGraphics()->visible(true);
    o_showCounts(false);
}

void WorldItemPlayAble::o_addOnTop(platform::Node& node) { m_graphics->addChild(node); }

// Only detaches the nodes. The texts and the loading display stay alive for the next _setLockType,
// and m_lockedType is left as it was.
void WorldItemPlayAble::o_takeLockDisplay() {
    m_graphics->removeChild(*m_timeout);
    m_graphics->removeChild(*m_lockTime);
    if (m_loadingStatus) m_graphics->removeChild(*m_loadingStatus->_getGraphics());
}

void WorldItemPlayAble::o_refreshLock() {
    if (m_value != 0) return;
    // A free world shows its unlock button and never a lock.
    o_takeLockDisplay();
    _setTittle(false);
}

void WorldItemPlayAble::_setLockType(std::int32_t lockType, double expirationTime) {
    // Clearing first means that a change of lock kind never leaves two displays on the card; for
    // LOCK_NONE this is all that happens to the nodes.
    o_takeLockDisplay();
    if (lockType == LOCK_WAIT) {
        o_addOnTop(*m_timeout);
        o_addOnTop(*m_lockTime);
    } else if (lockType == LOCK_CONECT_TO_INTERNET || lockType == LOCK_LOADING) {
        const bool loading = lockType == LOCK_LOADING;
        // Built on first need and then shared by the loading and the no-connection display, which
        // is why position, colour, text and circle are all set again below.
        if (!m_loadingStatus) {
            m_loadingStatus = std::make_unique<gui::LoadingStatus>(500, 2, 0);
            m_loadingStatus->m_loadingCircle->_setScale(0.3, 0.3);
        }
        // The message sits at a fixed place per type, never shifted twice.
        fonts::MTextField* message = m_loadingStatus->_getMessage();
        // Gives 1 - 10 - 28 = -37 while loading and 1 - 10 - 52 = -61 for the connection message.
        message->y(2 / 2 - 10 - (loading ? 28 : 52));
        m_loadingStatus->_getGraphics()->x(loading ? -144 : -110);
        m_loadingStatus->_getGraphics()->y(410);
        m_loadingStatus->_circleLoadingVisible(loading);
        message->_colorRedraw(loading ? 0x58D3FF : 0xFFFFFF);
        Localization::_mapAndUpdateBasic(message, loading ? Localization::WORLD_LOADING
                                                          : Localization::WORLD_CONECT_TO_INTERNET);
        o_addOnTop(*m_loadingStatus->_getGraphics());
    }
    m_lockedType = lockType;
    // expirationTime is a remaining span, turned here into a deadline on the runtime's timer. A
    // span of 56000 set at timer 10000 gives 66000, so at timer 20000 _update finds 46000 left.
    m_timerTime = expirationTime + static_cast<double>(m_runtime.getTimer());
    _setTittle(lockType != LOCK_NONE);
    // Must come last, since it removes what was just attached when m_value is 0, which is also its
    // value until o_setBuy has stored a price.
    o_refreshLock();
}

void WorldItemPlayAble::_update() {
    if (m_component) m_component->_update();
    // Past the deadline the text keeps its last value. Nothing here ends the lock; that takes
    // another _setLockType call.
    const double remaining = m_timerTime - static_cast<double>(m_runtime.getTimer());
    if (m_lockedType == LOCK_WAIT && remaining >= 0)
        m_timeout->_setText(foundation::DateTimeHelper::_getTimeFormat(remaining));
    if (m_loadingStatus) m_loadingStatus->_update();
}

// The highlight component is made at the first selection and gets the card's node just then.
// Unselecting stops it but keeps it for the next time, and does nothing on a card that was never
// selected.
void WorldItemPlayAble::_setSelectWorld(bool selected) {
    if (selected) {
        if (!m_component) {
            m_component = std::make_unique<gui::HightlightComponent>(m_runtime, 0.4);
            m_component->_addNode(m_graphics);
        }
        m_component->_showHighlight(HIGHLIGHT_TIME);
    } else if (m_component) {
        m_component->_stop();
    }
}

void WorldItemPlayAble::o_unlockEffect() {
    // A flare behind the card grows, holds and shrinks away.
    m_flareTween._remove();
    if (m_flare) m_flare->dispose();
    m_flare = std::make_unique<graphics::FlareAnimationModul>(3.6, 2);
    m_flare->alpha(1);
    m_flare->_setScale(0.5, 0.5);
    m_flare->x(128);
    m_flare->y(168);
    // Index 0 puts the flare beneath the card's other children.
    m_graphics->addChildAt(*m_flare, 0);
    m_flareShown = true;
    m_flareTween = StaticManager::_getGTween(m_flare.get(), 40, true, foundation::GTween::REPEAT_REVERSE, 1);
    m_flareTween->_delayOthersTime = 60;
    m_flareTween->_setEaseSineOut();
    m_flareTween->_activatedScale(1.3, 1.3);
    // Clearing m_flareShown makes _getFlare return null from here on. The flare object itself
    // stays owned by m_flare until the next burst or the end of the card.
    m_flareTween->_callBackTweenFinishOnce([this] {
        m_flareShown = false;
        m_flare->dispose();
    });
    for (int i = 0; i < BUBBLES; ++i) {
        // Roughly four in five bubbles use the first texture.
        auto* bubble = StaticManager::_getSpriteTextured(m_runtime.random() > 0.2 ? BitmapkontextNames::bubblesMenu
                                                                                  : BitmapkontextNames::bigBubble);
        const double x = 25 + m_runtime.random() * 200;
        const double y = 250 + m_runtime.random() * 60;
        bubble->x(x);
        bubble->y(y);
        m_graphics->addChild(*bubble);
        // For random values from 0 up to 1 this gives 60 to 119 frames, a path of 0, 1 or 2, a
        // rise of 80 to 280 and a sideways shift of 20 to 40. From x 100, y 280 with path 1, shift
        // 30 and rise 200, the bubble ends at 70, 80 and its anchor point is 70, 280.
        const auto frames = static_cast<std::int32_t>(m_runtime.random() * 60 + 60);
        const auto path = static_cast<std::int32_t>(m_runtime.random() * 3);
        const double rise = m_runtime.random() * 200 + 80;
        const double side = m_runtime.random() * 20 + 20;
        const double endX = std::trunc(path == 1 ? x - side : (path == 2 ? x + side : x));
        const double endY = std::trunc(y - rise);
        auto tween = StaticManager::_getGTween(bubble, frames, true);
        // The left path swings sideways first, then rises.
        if (path == 1) tween->_ancherPoint = foundation::GTween::Point{endX, y};
        tween->_activatedAlpha(0);
        tween->_activatedXY(endX, endY);
        ++m_bubbles;
        // Each bubble is handed back to StaticManager by its own tween, so the loop keeps no list
        // and m_bubbles counts those still under way.
        tween->_callBackAnimationCompleted([this, bubble] {
            --m_bubbles;
            StaticManager::_setSprite(bubble);
        });
    }
    soundEngine::SoundModel::_playSound("boost3_explostion");
}

}  // namespace morvi::mainMenu
