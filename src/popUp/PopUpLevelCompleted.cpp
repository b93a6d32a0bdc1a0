/*
 * Shows a level's result and plays the reward for a better rank. _setVictory works out what is lit
 * already and what is gained, and has to run before the dialog opens, since opening plays the
 * sound it picked. o_update then launches the gained stars and the gold fish by frame count, and
 * o_flareArrived reports one payment per landed flare. Closing, or setting a new result while
 * open, goes through o_payRemaining, which settles the rest. Both paths share m_flaresArrived,
 * which keeps a star from being paid twice.
 */
#include "popUp/PopUpLevelCompleted.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "engine/Achievements.h"
#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::popUp {

namespace {

using config::BitmapkontextNames;
using engine::Achievements;
using localisation::Localization;
using soundEngine::SoundFactory;

// CENTER and GOLD_BUTTON_POSITION are position ids handed to PositionManager, not pixels.
constexpr std::int32_t CENTER = 20;
constexpr std::int32_t GOLD_BUTTON_POSITION = 5;
// The coin on the coin counter, from the counter's corner.
constexpr std::int32_t COIN_X = 57;
constexpr std::int32_t COIN_Y = 37;
constexpr std::int32_t BUTTON_WIDTH = 112;
constexpr std::int32_t BUTTON_GAP = 60;
constexpr std::int32_t STARS_Y = 150;
constexpr double STAR_SCALES[] = {0.9, 1.1, 0.9};
// Offsets from the dialog's middle, as STAR_DROP is from STARS_Y: the star centres fall at (200,
// 160), (320, 150) and (440, 160).
constexpr double STAR_X[] = {-120, 0, 120};
constexpr double STAR_DROP[] = {10, 0, 10};
constexpr double GOLD_FISH_X = 240;
constexpr double GOLD_FISH_SCALE = 0.85;
// Multiplies a sprite's own resting scale, so a 0.9 star starts its pop at 1.98.
constexpr double POP_SCALE = 2.2;
// The trainings button balances the gold fish on the stars' other side.
constexpr double ACHIEVEMENTS_X = 30;
constexpr double ACHIEVEMENTS_Y = 110;
constexpr std::int32_t STAR_SOUNDS[] = {SoundFactory::ACHIEVEMENT_GAIN_1, SoundFactory::ACHIEVEMENT_GAIN_2,
                                        SoundFactory::ACHIEVEMENT_GAIN_3};

// The pivot in the middle makes x and y the sprite's centre and lets a pop grow evenly around it.
// The sprite comes from StaticManager and is handed back to it in the destructor.
gstage::GSpriteElementary* centred(std::int32_t texture, double x, double y, double scale) {
    gstage::GSpriteElementary* s = gui::StaticManager::_getSpriteTextured(texture);
    s->_setPivotOnTextureByPercent(0.5, 0.5);
    s->x(x);
    s->y(y);
    s->scaleX(scale);
    s->scaleY(scale);
    return s;
}

std::unique_ptr<gui::ButtonMorviIcon> iconButton(std::int32_t icon) {
    return std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1, icon, gstage::UserData{}, 30, 14);
}

// Has alpha 0 but is open to the mouse, so it takes clicks over the artwork without being seen.
// The catcher starts out as one too and then gets its own colour and alpha.
std::unique_ptr<gui::ShapeClassic> tapArea(std::int32_t width, std::int32_t height) {
    auto area = std::make_unique<gui::ShapeClassic>(width, height, 0x00FFFF);
    area->_getGraphics()->alpha(0);
    area->_getGraphics()->mouseEnabled(true);
    return area;
}

std::int32_t starsOf(const std::string& result) { return std::max(0, Achievements::_getStars(result)); }

// Where the dialog's top goes: centred, or on a narrow screen, where it would
// reach under the coin counter in its corner, just below the counter as far
// as the screen's height allows.
double clearOfCoinCounter(double x, double y) {
    const auto counter = gui::PositionManager::_getPosition(GOLD_BUTTON_POSITION);
    const auto background = config::GraphicsDatabase::_getTexture(BitmapkontextNames::buttonBg2);
    // With no texture to measure, or with a dialog that starts to the right of the counter, the
    // position stays as it is.
    if (!background || x >= counter.x + background->displayWidth()) return y;
    const double below = counter.y + background->displayHeight() + 18;
    const double room = foundation::ScreenMetrics::_stageDesignHeight() - PopUpLevelCompleted::HEIGHT;
    // Never moves the dialog up: with y = 100 and below = 130, a room of 120 gives 120, while a
    // room of 90 leaves it at 100.
    return std::max(y, std::min(below, room));
}

}  // namespace

PopUpLevelCompleted::PopUpLevelCompleted(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                         const platform::Runtime& runtime)
    : PopUpAbstract(guiManager, globalStage),
      m_bg(std::make_unique<gui::BgPopUp>(gui::LayerConfig::LEVEL_COMPLETED)),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_title(fonts::GFont::_getFontMorviYellow(40)),
      m_levelName(fonts::GFont::_getFontMorviSolid(24)),
      m_starsArea(tapArea(380, 120)),
      m_goldFishArea(tapArea(120, 110)),
      m_mainMenu(iconButton(BitmapkontextNames::signHome)),
      m_reset(iconButton(BitmapkontextNames::signReset)),
      m_next(iconButton(BitmapkontextNames::signNext)),
      m_collect(std::make_unique<ButtonCollectV2>(24, 220, true)),
      m_achievementsButton(std::make_unique<achievements::ButtonMorviAchievemets>(runtime)),
      m_catcherHolder(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::LEVEL_COMPLETED)),
      m_flareHolder(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::GOLD_BUTTON)) {
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_container->mouseChildren(true);
    // Offsets of minus half the size put the dialog's middle, not its top left corner, on the
    // centre point.
    gui::PositionManager::_setPosition(CENTER, *m_container, -WIDTH / 2, -HEIGHT / 2);
    m_container->y(clearOfCoinCounter(m_container->x(), m_container->y()));
    m_bg->_getGraphics()->mouseChildren(true);
    m_bg->_ligthSize(1.3);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::blackBg));
    m_container->addChild(*m_panel);

    m_title->_width(WIDTH);
    m_title->_alignC();
    m_title->y(16);
    m_levelName->_width(WIDTH);
    m_levelName->_alignC();
    m_levelName->y(72);
    m_container->addChild(*m_title);
    m_container->addChild(*m_levelName);

    for (int i = 0; i < 3; ++i) {
        const double x = WIDTH / 2.0 + STAR_X[i];
        const double y = STARS_Y + STAR_DROP[i];
        m_stars.push_back({centred(BitmapkontextNames::starBigEmpty, x, y, STAR_SCALES[i]),
                           centred(BitmapkontextNames::starBig, x, y, STAR_SCALES[i]), STAR_SCALES[i]});
    }
    // Has to be the fourth entry, because the gold fish is addressed as index 3 throughout.
    m_stars.push_back({centred(BitmapkontextNames::goldFishBigEmpty, WIDTH / 2.0 + GOLD_FISH_X, STARS_Y + 10,
                               GOLD_FISH_SCALE),
                       centred(BitmapkontextNames::goldFishBig, WIDTH / 2.0 + GOLD_FISH_X, STARS_Y + 10,
                               GOLD_FISH_SCALE),
                       GOLD_FISH_SCALE});
    // The full sprite is added after the empty one and lies over it, so lighting a star only
    // switches the full sprite's visibility.
    for (const Star& s : m_stars) {
        m_container->addChild(*s.empty);
        m_container->addChild(*s.full);
    }
    m_starsArea->_getGraphics()->x(WIDTH / 2.0 - 190);
    m_starsArea->_getGraphics()->y(STARS_Y - 60);
    m_goldFishArea->_getGraphics()->x(WIDTH / 2.0 + GOLD_FISH_X - 60);
    m_goldFishArea->_getGraphics()->y(STARS_Y - 45);
    m_container->addChild(*m_starsArea->_getGraphics());
    m_container->addChild(*m_goldFishArea->_getGraphics());

    Localization::_mapAndUpdateBasic(m_collect->_text, Localization::BUTTON_COLLECT_VIDEO);
    m_collect->_setValue(playerProfile::GoldLogic::_COLLECT_VIDEO);
    m_collect->_getGraphics()->x(WIDTH / 2.0 - 110);
    m_collect->_getGraphics()->y(222);
    m_container->addChild(*m_collect->_getGraphics());
    for (gui::ButtonMorviIcon* b : {m_mainMenu.get(), m_reset.get(), m_next.get()})
        m_container->addChild(*b->_getGraphics());
    o_layoutButtons();
    _hideCollect();
    m_achievementsButton->_getGraphics()->x(ACHIEVEMENTS_X);
    m_achievementsButton->_getGraphics()->y(ACHIEVEMENTS_Y);
    m_container->addChild(*m_achievementsButton->_getGraphics());
    m_relays += relay(m_achievementsButton->SIGNAL_CLICK, SIGNAL_OPEN_ACHIEVEMETNS);

    const double W = foundation::ScreenMetrics::_stageDesignWidth();
    const double H = foundation::ScreenMetrics::_windowDesignHeight();
    // A light dim over the result while a box explains a part of it, down
    // to the window's bottom like every dialog's dim.
    m_catcher = tapArea(static_cast<std::int32_t>(W), static_cast<std::int32_t>(H));
    m_catcher->_setColor(0x000000);
    m_catcher->_getGraphics()->alpha(0.45);
    m_catcherHolder->mouseChildren(true);
    m_catcherHolder->addChild(*m_catcher->_getGraphics());
    // The finish listener is attached once per flare here; later launches only aim the flare anew
    // with _init.
    for (int i = 0; i < 3; ++i) {
        auto flare = std::make_unique<graphics::FlyFlare>(FLARE_COLOR);
        flare->SIGNAL_GOLD_ANIMATION_FINISH.add([this] { o_flareArrived(); });
        flare->_hideAndStop();
        m_flareHolder->addChild(*flare->_getGraphics());
        m_flares.push_back(std::move(flare));
    }
    // The holder is added to the layer after the dialog, so it must not take the clicks meant for
    // the buttons beneath.
    m_flareHolder->mouseChildren(false);

    m_relays += relay(m_mainMenu->SIGNAL_CLICK, SIGNAL_BACK_TO_MAIN_MENU);
    m_relays += relay(m_reset->SIGNAL_CLICK, SIGNAL_RESET);
    // m_nextIsWorld is read at the click, so the owner can switch between next level and next
    // world at any time.
    m_next->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        if (m_nextIsWorld) SIGNAL_NEXT_WORLD.dispatch();
        else SIGNAL_NEXT_LEVEL.dispatch();
    });
    m_collect->SIGNAL_CLICK.add(
        [this](const gstage::UserData&) { SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.dispatch(); });
    m_starsArea->_getGraphics()->mouseClick().add([this](const platform::NodeMouseEvent&) {
        o_showCatcher(true);
        SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS.dispatch();
    });
    m_goldFishArea->_getGraphics()->mouseClick().add([this](const platform::NodeMouseEvent&) {
        o_showCatcher(true);
        SIGNAL_SHOW_INFOBOX_GOLD_FISH.dispatch();
    });
    m_catcher->_getGraphics()->mouseClick().add([this](const platform::NodeMouseEvent&) {
        o_showCatcher(false);
        SIGNAL_HIDE_INFOBOX.dispatch();
    });

    // Starts from a plain defeat with nothing lit, until the owner sets a real result.
    _setVictory(false, false, Achievements::ACHIEVEMENT_NONE, Achievements::ACHIEVEMENT_NONE);
    // Takes the final position, so it has to follow the placement and the shift below the coin
    // counter.
    _initFadeIn(m_container, m_container->x(), m_container->y(), WIDTH, HEIGHT, 0.5, 0.5);
}

PopUpLevelCompleted::~PopUpLevelCompleted() {
    // Going away with the game: its listeners may be gone already, so the
    // coins still owed are not announced (the owner pays pending coins itself).
    m_flaresArrived = m_starsGained;
    // Closing comes while the sprites and flares that o_deactivated works on still exist. Only
    // then are the click listeners, which capture this, dropped, and the children are detached
    // before the flares are destroyed and the borrowed sprites go back to StaticManager.
    _activate(false);
    m_starsArea->_getGraphics()->mouseClick().removeAll();
    m_goldFishArea->_getGraphics()->mouseClick().removeAll();
    m_catcher->_getGraphics()->mouseClick().removeAll();
    m_flareHolder->removeChildren();
    m_flares.clear();
    m_catcherHolder->removeChildren();
    m_container->removeChildren();
    for (const Star& s : m_stars) {
        gui::StaticManager::_setSprite(s.empty);
        gui::StaticManager::_setSprite(s.full);
    }
    gui::StaticManager::_setSpriteGUI(m_flareHolder);
    gui::StaticManager::_setSpriteGUI(m_catcherHolder);
}

void PopUpLevelCompleted::_setVictory(bool victory, bool allTimeVictory, const std::string& oldResult,
                                      const std::string& newResult) {
    // A sequence still running belongs to the last result: its coins first.
    if (_getActivated()) o_payRemaining();
    m_victory = victory;
    // Only a win that beats the old rank gains anything. With one star before and three now,
    // m_starsBefore is 1 and m_starsGained is 2, so the stars at index 1 and 2 are still to be
    // lit. A loss on a level won earlier shows the old stars and gains none.
    const bool raised = victory && Achievements::_isFirstBiggerSecond(newResult, oldResult);
    m_starsBefore = victory || allTimeVictory ? starsOf(oldResult) : 0;
    m_starsGained = raised ? std::max(0, starsOf(newResult) - m_starsBefore) : 0;
    m_goldFishBefore = (victory || allTimeVictory) && oldResult == Achievements::ACHIEVEMENT_GOLD_FISH;
    m_goldFishGained = raised && newResult == Achievements::ACHIEVEMENT_GOLD_FISH && !m_goldFishBefore;
    m_starsLaunched = 0;
    m_flaresArrived = 0;
    // Lets the sequence start over even when the dialog is already open; the sound, by contrast,
    // is played only in o_activated.
    m_frame = 0;
    Localization::_mapAndUpdateBasic(m_title, victory ? "#POPUP_VICTORY_VICTORY" : "#POPUP_DEFEAT_DEFEAT");
    m_soundId = victory ? SoundFactory::LEVEL_COMPLETED : SoundFactory::LEVEL_FAILED;
    for (std::size_t i = 0; i < 3; ++i) o_light(i, static_cast<std::int32_t>(i) < m_starsBefore);
    o_light(3, m_goldFishBefore);
}

void PopUpLevelCompleted::_showCollect() { m_collect->_getGraphics()->visible(true); }

void PopUpLevelCompleted::_hideCollect() { m_collect->_getGraphics()->visible(false); }

// Reads the sprites themselves, so a star counts as lit from its launch, before its flare has
// arrived.
std::vector<bool> PopUpLevelCompleted::_getLit() const {
    std::vector<bool> lit;
    for (const Star& s : m_stars) lit.push_back(s.full->visible());
    return lit;
}

void PopUpLevelCompleted::o_activated() {
    _fadeIn();
    // The frame count restarts but m_starsLaunched does not, so opening the same result again does
    // not replay stars that are already lit.
    m_frame = 0;
    o_showCatcher(false);
    m_guiManager._getLayer()._addChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
    m_guiManager._getLayer()._addChild(m_flareHolder);
    if (m_soundId >= 0) soundEngine::SoundModel::_playSoundFromFactoryID(m_soundId);
}

void PopUpLevelCompleted::o_deactivated() {
    o_payRemaining();
    // The catcher hangs in the layer on its own, so it would stay over the screen if only the
    // dialog were removed.
    o_showCatcher(false);
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
    m_guiManager._getLayer()._removeChild(m_flareHolder);
}

void PopUpLevelCompleted::o_update() {
    PopUpAbstract::o_update();
    m_achievementsButton->_update();
    ++m_frame;
    // With three stars gained, the launches fall on frames 34, 56 and 78 and the gold fish follows
    // on frame 100; with no star gained, the fish comes on frame 34. An update launches one star
    // at most.
    if (m_starsLaunched < m_starsGained && m_frame >= FIRST_STAR_DELAY + m_starsLaunched * STAR_INTERVAL) {
        // m_starsLaunched is raised only after the call, because o_launchStar uses it to choose
        // the flare.
        o_launchStar(m_starsBefore + m_starsLaunched);
        ++m_starsLaunched;
    } else if (m_goldFishGained && !m_stars[3].full->visible() &&
               m_frame >= FIRST_STAR_DELAY + m_starsGained * STAR_INTERVAL) {
        o_light(3, true);
        m_stars[3].full->scaleX(POP_SCALE * m_stars[3].scale);
        m_stars[3].full->scaleY(POP_SCALE * m_stars[3].scale);
        soundEngine::SoundModel::_playSoundFromFactoryID(SoundFactory::ACHIEVEMENT_GOLD_FISH_GAIN);
    }
    // Newly lit stars settle from their pop.
    for (Star& s : m_stars) {
        const double now = s.full->scaleX();
        if (now != s.scale) {
            // Each update keeps 70 percent of the excess, so a 0.9 star goes from 1.98 to 1.656.
            // Closer than 0.01 the scale is set exactly, which is what ends the settling.
            const double next = std::abs(now - s.scale) < 0.01 ? s.scale : s.scale + (now - s.scale) * 0.7;
            s.full->scaleX(next);
            s.full->scaleY(next);
        }
    }
    for (auto& flare : m_flares) flare->_update();
}

void PopUpLevelCompleted::_showNext(bool show) {
    m_nextShown = show;
    m_next->_getGraphics()->visible(show);
    o_layoutButtons();
}

void PopUpLevelCompleted::o_layoutButtons() {
    const std::int32_t count = m_nextShown ? 3 : 2;
    // Centres the visible row: three buttons start at 92, 264 and 436, two at 178 and 350. A
    // hidden next button keeps its old position until it is shown again.
    const std::int32_t left = (WIDTH - count * BUTTON_WIDTH - (count - 1) * BUTTON_GAP) / 2;
    gui::ButtonMorviIcon* row[] = {m_mainMenu.get(), m_reset.get(), m_next.get()};
    for (int i = 0; i < count; ++i) {
        row[i]->_getGraphics()->x(left + i * (BUTTON_WIDTH + BUTTON_GAP));
        row[i]->_getGraphics()->y(HEIGHT - 116);
    }
}

// Also puts the sprite back to its resting scale, so a pop has to be applied after this call, and
// a pop still running is cut short.
void PopUpLevelCompleted::o_light(std::size_t index, bool lit) {
    Star& s = m_stars[index];
    s.full->visible(lit);
    s.full->scaleX(s.scale);
    s.full->scaleY(s.scale);
}

void PopUpLevelCompleted::o_launchStar(std::int32_t star) {
    // Keeps the index within the three stars, so the gold fish at index 3 cannot be lit from here.
    const auto index = static_cast<std::size_t>(std::clamp(star, 0, 2));
    Star& s = m_stars[index];
    o_light(index, true);
    s.full->scaleX(POP_SCALE * s.scale);
    s.full->scaleY(POP_SCALE * s.scale);
    // The sound goes with the star's place, not with the launch order: if one star was lit before,
    // the first new one plays the second sound.
    soundEngine::SoundModel::_playSoundFromFactoryID(STAR_SOUNDS[index]);
    const auto goal = gui::PositionManager::_getPosition(GOLD_BUTTON_POSITION);
    graphics::FlyFlare& flare = *m_flares[static_cast<std::size_t>(m_starsLaunched) % m_flares.size()];
    // Star positions are relative to the container while the flare flies in design pixels, so the
    // container's offset is added to the start point.
    flare._init(static_cast<std::int32_t>(m_container->x() + s.full->x()),
                static_cast<std::int32_t>(m_container->y() + s.full->y()),
                static_cast<std::int32_t>(goal.x + COIN_X), static_cast<std::int32_t>(goal.y + COIN_Y));
    flare._playAndShow();
}

void PopUpLevelCompleted::o_flareArrived() {
    // An arrival after o_payRemaining has settled everything finds the two counts equal and is
    // ignored.
    if (m_flaresArrived >= m_starsGained) return;
    ++m_flaresArrived;
    SIGNAL_GOLD_ANIMATION_FINISH.dispatch();
}

void PopUpLevelCompleted::o_payRemaining() {
    for (auto& flare : m_flares) flare->_hideAndStop();
    // Stars not yet lit light now, as their coins are paid.
    for (std::int32_t i = m_starsLaunched; i < m_starsGained; ++i)
        o_light(static_cast<std::size_t>(std::clamp(m_starsBefore + i, 0, 2)), true);
    // Keeps o_update from launching these stars again if the dialog stays open.
    m_starsLaunched = m_starsGained;
    if (m_goldFishGained) o_light(3, true);
    while (m_flaresArrived < m_starsGained) {
        // Counted before the dispatch, so a listener that leads back into this method does not pay
        // the same star again. With three stars gained and one flare arrived, the loop sends two
        // signals.
        ++m_flaresArrived;
        SIGNAL_GOLD_ANIMATION_FINISH.dispatch();
    }
}

void PopUpLevelCompleted::o_showCatcher(bool show) {
    // Asking for the current state does nothing, so the holder is added or removed once per change
    // and callers can hide it without checking first.
    if (show == m_catcherShown) return;
    m_catcherShown = show;
    if (show) m_guiManager._getLayer()._addChild(m_catcherHolder);
    else m_guiManager._getLayer()._removeChild(m_catcherHolder);
}

}  // namespace morvi::popUp
