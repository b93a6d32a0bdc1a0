/*
 * Tests the level and world selectors on the shared menu stage, plus the engine's background
 * picture. Taps are mostly sent as click signals straight from a card or level item, so a test
 * need not know where it stands on the stage; only the back button test goes through the
 * renderer's hit test. Both selectors follow one rule: a tap on something off the centre scrolls
 * to it, and only a tap on the centred page or card acts. The world tests share a struct that
 * records requests, clicks, saves and video events, with a fake player standing in for the story
 * video. Signals that come after a delay need the runtime to be stepped, while scrolling and
 * pulsing move with the screen's own updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "loaders/MainDataBase.h"
#include "gui/StaticManager.h"
#include "mainMenu/ScreenEngine.h"
#include "mainMenu/levelSelector/ScreenLevelSelector.h"
#include "mainMenu/worldSelector/ScreenWorldSelector.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::mainMenu {
namespace {

using test::MenuStage;

// Begins with the id of its world, which is how a level id also tells the world it belongs to.
std::string levelId(int i) { return "classic/world_0/level_" + std::to_string(i); }
std::string worldId(int i) { return "classic/world_" + std::to_string(i); }

TEST(ScreenLevelSelector, TheHighlightMovesOnlyOnASelectionWithoutAnimation) {
    MenuStage& s = MenuStage::shared();
    ScreenLevelSelector screen(s.gui, "classic", s.hub, s.runtime);
    // Thirty levels take more than one page: 3 and 7 lie on page 0 and 20 on page 1, which the
    // test relies on.
    for (int i = 0; i < 30; ++i) screen._addLevel(levelId(i), levelId(i));
    screen._init();
    std::vector<std::string> clicked, changes;
    screen.SIGNAL_CLICK_ON_LEVEL.add([&](const std::string& id) { clicked.push_back(id); });
    screen._SIGNAL_CHANGE_SCREEM.add([&](const std::string& id, std::int32_t) { changes.push_back(id); });
    LevelSelector& selector = screen._getLevelSelector();
    // Dereferences the lookup, so it may only be asked for levels added above.
    auto level = [&](int i) -> LevelItem& { return *selector._getLevel(levelId(i)); };

    screen._activate();
    EXPECT_NE(screen._getGoldCorner()._getGraphics()->parent(), nullptr);
    // False asks for the change at once, without scrolling. This is the only way the highlight
    // moves here; a tap leaves it alone.
    screen._selectLevel(levelId(3), false);
    EXPECT_TRUE(level(3)._isHighlighted());
    // A tap on the neighbour page scrolls it in and leaves the highlight.
    level(20).SIGNAL_CLICK_CALLBACK.dispatch(&level(20));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(level(3)._isHighlighted());
    EXPECT_FALSE(level(20)._isHighlighted());
    // Sixty updates are enough for the scroll to come to rest. It approaches its goal step by
    // step, hence the tolerance of 0.1 below, while the jump without animation further down is
    // compared exactly.
    for (int i = 0; i < 60; ++i) screen._update();
    EXPECT_NEAR(selector._getContainers()[1]->x(), selector._getStartPosition(), 0.1);
    // The same tap as before, but its page is now in the centre, so this time it is reported.
    level(20).SIGNAL_CLICK_CALLBACK.dispatch(&level(20));
    EXPECT_EQ(clicked, std::vector<std::string>{levelId(20)});

    // Page 0 shown at once, the highlight moved.
    screen._selectLevel(levelId(7), false);
    EXPECT_EQ(selector._getContainers()[0]->x(), selector._getStartPosition());
    EXPECT_FALSE(level(3)._isHighlighted());
    EXPECT_TRUE(level(7)._isHighlighted());
    EXPECT_EQ(screen._getHighlighted(), levelId(7));

    screen._deactivate();
    EXPECT_EQ(screen._getGoldCorner()._getGraphics()->parent(), nullptr);
    EXPECT_FALSE(selector._isActivated());
    // Level clicks have a signal of their own; the screen did not ask for another screen by
    // itself.
    EXPECT_TRUE(changes.empty());
}

// The in-game background shows the same picture and writes its own
// registration point into it: the menu's background keeps covering the stage.
// The node under root showing the texture, or none.
platform::Node* showing(platform::Node& root, const platform::Texture* texture) {
    // Compares texture pointers and checks a node before its children, so the outermost match
    // wins. The texture must not be null, or the first node without a picture would match.
    if (root.texture().get() == texture) return &root;
    for (std::size_t i = 0; i < root.numChildren(); ++i)
        if (platform::Node* found = showing(*root.getChildAt(i), texture)) return found;
    return nullptr;
}

TEST(ScreenEngine, TheBackgroundCoversTheStageWhateverTheLevelWroteIntoItsPicture) {
    MenuStage& s = MenuStage::shared();
    ScreenEngine engine(s.gui, s.hub, s.runtime);
    const platform::Texture* sea = s.texture(config::BitmapkontextNames::mainBackGroundClassic);
    platform::Node* background = showing(*engine._getContainer(), sea);
    ASSERT_NE(background, nullptr);
    auto* inGame = gui::StaticManager::_getSpriteTextured(config::BitmapkontextNames::mainBackGroundClassic);
    // Moves the registration point of the shared picture, as the level does. The menu's background
    // shows the same texture and must make up for it.
    inGame->_setPivotOnTextureByPercent(0, 0);
    // The picture's drawn rectangle is centred on the node's place less the
    // pivot, scaled.
    const auto t = background->worldTransform();
    // Uses only scale and translation, so it holds for a node that is not rotated. With a pivot of
    // 0, a scale of 2, a width of 1000 and the node at 640, the left edge is 640 - 2 x 500 = -360
    // and the right one -360 + 2000 = 1640, which covers 0 to 1280.
    const double left = t.tx - t.a * (sea->pivotX() * sea->scaleFactor() + sea->displayWidth() / 2.0);
    const double top = t.ty - t.d * (sea->pivotY() * sea->scaleFactor() + sea->displayHeight() / 2.0);
    EXPECT_LE(left, 0);
    EXPECT_LE(top, 0);
    EXPECT_GE(left + t.a * sea->displayWidth(), MenuStage::WIDTH);
    EXPECT_GE(top + t.d * sea->displayHeight(), MenuStage::HEIGHT);
    // Hands the sprite back to the manager it was taken from, as the shared stage lives on after
    // this test.
    gui::StaticManager::_setSprite(inGame);
}

// A story-video player that the test starts and ends.
class FakeVideo : public videoPlayer::IVideoPlayerFullScreen {
public:
    explicit FakeVideo(std::vector<double>& volumes) : m_volumes(volumes) {}
    // Only notes the volume. The start and the end come when the test calls start() and end(), so
    // it can look at the state in between.
    void _playVideo(double volume) override { m_volumes.push_back(volume); }
    void _dispose() override {
        // Disposing of a running video reports its end, and one that has already ended does not
        // report it twice.
        if (!m_ended) end();
    }
    void start() { _signalVideoStart.dispatch(); }
    void end() {
        // Set before the dispatch, because a listener may dispose of the player while the signal
        // is still running.
        m_ended = true;
        _signalVideoCompleted.dispatch();
    }

private:
    std::vector<double>& m_volumes;
    bool m_ended = false;
};

struct Worlds {
    MenuStage& stage = MenuStage::shared();
    loaders::MainDataBase database{loaders::CategoryList{}};
    // Fixed answers for both callbacks keep every run the same.
    playerProfile::PlayerProfile profile{[] { return 1798761600000.0; }, [] { return 0.5; }};
    std::unique_ptr<ScreenWorldSelector> screen;
    std::vector<std::string> changes, clicks;
    std::vector<bool> playing;
    std::vector<double> volumes;
    // Not owned: the screen holds the player, so this is only good while the screen keeps it. Null
    // means that no player has been asked for.
    FakeVideo* video = nullptr;
    int saves = 0;

    Worlds() {
        playerProfile::GoldLogic::_init();
        profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        screen = std::make_unique<ScreenWorldSelector>(stage.gui, "classic", ScreenDefault::SCREEN_MAIN_MENU,
                                                       stage.hub, profile, database, stage.runtime);
        // Ids 0 to 5 are playable and 6 is the coming-soon card; the tests below count on these
        // numbers.
        for (int i = 0; i < 6; ++i) screen->_addWorldItem(worldId(i), worldId(i), "world1Icon", "playAble");
        screen->_addWorldItem(worldId(6), worldId(6), "world2Icon", "comingSoon");
        screen->_init();
        screen->_setVideoFactory([this](platform::Stage*) {
            auto player = std::make_unique<FakeVideo>(volumes);
            // Taken before the pointer is returned, since ownership then passes to the screen.
            video = player.get();
            return player;
        });
        screen->_SIGNAL_CHANGE_SCREEM.add([this](const std::string& id, std::int32_t) { changes.push_back(id); });
        screen->SIGNAL_WORLD_ITEM_CLICK.add(
            [this](const std::string& type, const std::string& status) { clicks.push_back(type + " " + status); });
        screen->SIGNAL_PLAY_VIDEO.add([this](bool on) { playing.push_back(on); });
        profile.SIGNAL_SAVE_LOCAL_STORAGE_IMMEDIATELY.add([this] { ++saves; });
        // Comes last, when the items, the video factory and the listeners are in place.
        screen->_activate();
    }
    // Runs while the lists that the listeners write to still exist; they are declared after the
    // screen and would be destroyed before it.
    ~Worlds() { screen->_deactivate(); }
    WorldItemAbstract& card(int i) { return *screen->_getWorldSelector()._getWorldItem(worldId(i)); }
    // Sends the card's click signal with the card itself as its argument, as a real tap would name
    // it.
    void tap(int i) { card(i).SIGNAL_CLICK_CALLBACK.dispatch(&card(i)); }
    // The profile and the card each keep a status, so both are set to stop them from disagreeing.
    void status(int i, const std::string& s) {
        profile._setWorldStatus(worldId(i), s);
        screen->_setWorldItemStatus(worldId(i), s);
    }
};

TEST(ScreenWorldSelector, TheCentredPlayableWorldOpensItsLevelSelector) {
    Worlds w;
    w.status(0, WorldItemAbstract::READY_TO_PLAY);
    w.tap(0);
    EXPECT_EQ(w.changes, std::vector<std::string>{worldId(0)});
    EXPECT_EQ(w.clicks, std::vector<std::string>{"playAble READY_TO_PLAY"});

    // A buyable or locked world only reports; a side card only scrolls.
    w.screen->_selectWorld(worldId(2), false);
    w.status(2, WorldItemAbstract::READY_TO_BUY);
    w.tap(2);
    w.status(2, WorldItemAbstract::LOCKED);
    w.tap(2);
    w.tap(0);
    // World 2 was in the centre, so the tap on card 0 opened nothing and added no fourth click
    // either.
    EXPECT_EQ(w.changes.size(), 1u);
    EXPECT_EQ(w.clicks,
              (std::vector<std::string>{"playAble READY_TO_PLAY", "playAble READY_TO_BUY", "playAble LOCKED"}));
    EXPECT_TRUE(w.card(0)._getSelected()) << "marked at once, scrolling in";
    // The coming-soon card does nothing in the middle.
    w.screen->_selectWorld(worldId(6), false);
    w.tap(6);
    // Still three: the coming-soon card is centred, yet its tap is not even reported.
    EXPECT_EQ(w.clicks.size(), 3u);
}

TEST(ScreenWorldSelector, TheSecondWorldPlaysTheStoryOnceThenOpens) {
    Worlds w;
    w.status(1, WorldItemAbstract::READY_TO_PLAY);
    // Turns the sound off, which is why the video is asked to play at volume 0.
    w.profile._setSoundModel("mute");
    w.screen->_selectWorld(worldId(1), false);
    w.tap(1);
    ASSERT_NE(w.video, nullptr);
    EXPECT_TRUE(w.profile._getWorldVideoPlayed(worldId(1)));
    // The fake has not started yet at this point, so a player who leaves during the story will not
    // be shown it again.
    EXPECT_EQ(w.saves, 1) << "stored before the video starts";
    EXPECT_EQ(w.volumes, std::vector<double>{0});
    EXPECT_TRUE(w.changes.empty());
    w.video->start();
    w.video->end();
    EXPECT_EQ(w.playing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(w.screen->_isVideoPlaying());
    EXPECT_TRUE(w.changes.empty()) << "the world opens 30 ms later";
    // Two steps carry the clock past the 30 ms delay.
    w.stage.runtime.step(2);
    EXPECT_EQ(w.changes, std::vector<std::string>{worldId(1)});

    // Cleared so that a second call of the factory would show.
    w.video = nullptr;
    w.tap(1);
    EXPECT_EQ(w.video, nullptr) << "once per profile";
    // The second entry comes straight from the tap, with no step of the runtime needed.
    EXPECT_EQ(w.changes.size(), 2u);
}

// A card resting left of the centre lies under the back button, which stays
// on top, drawn and tapped.
TEST(ScreenWorldSelector, TheBackButtonStaysOverTheCardsBesideIt) {
    Worlds w;
    w.screen->_selectWorld(worldId(3), false);
    const gui::ButtonMorviIcon& back = *w.screen->_getBackButton();
    const platform::Affine at = back._getGraphics()->worldTransform();
    // A point 4 in from the button's own corner, turned into stage coordinates.
    const double x = at.applyX(4, 4), y = at.applyY(4, 4);
    // On a wide stage with the banner strip the cards stand that low; the
    // test pictures are small, so the card's face is moved under the point.
    platform::Node& card = *w.card(1)._getGraphics();
    card.x(x - 4);
    card.y(y - 4);
    ASSERT_TRUE(card.visible() && card.active());
    // With the button hidden the card must be what is hit. This proves that the two really
    // overlap; otherwise the last check would pass even if the card lay elsewhere.
    w.screen->_getBackButton()->_getGraphics()->visible(false);
    ASSERT_EQ(w.stage.renderer.hitTest(x, y), w.card(1)._getBorder()) << "the card's face lies there";
    w.screen->_getBackButton()->_getGraphics()->visible(true);
    platform::Node* hit = w.stage.renderer.hitTest(x, y);
    ASSERT_NE(hit, nullptr);
    // The hit may be a child of the button, so it is looked for inside and not compared with it.
    EXPECT_TRUE(back._getGraphics()->contains(*hit));
}

// The back key during the story ends it as its end does: the world opens
// after it, and nothing else moves.
TEST(ScreenWorldSelector, EndingTheStoryEarlyOpensTheWorldAsItsEndWould) {
    Worlds w;
    EXPECT_FALSE(w.screen->_endVideo()) << "no story playing";
    w.status(1, WorldItemAbstract::READY_TO_PLAY);
    w.screen->_selectWorld(worldId(1), false);
    w.tap(1);
    ASSERT_NE(w.video, nullptr);
    w.video->start();
    // True tells the caller that a story was running and has now been ended; the calls before and
    // after it return false and change nothing.
    EXPECT_TRUE(w.screen->_endVideo());
    EXPECT_EQ(w.playing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(w.screen->_isVideoPlaying());
    EXPECT_FALSE(w.screen->_endVideo()) << "ended once";
    EXPECT_TRUE(w.changes.empty());
    w.stage.runtime.step(2);
    EXPECT_EQ(w.changes, std::vector<std::string>{worldId(1)});
}

TEST(ScreenWorldSelector, TheCurrentWorldPulsesUntilAnotherIsSelected) {
    Worlds w;
    // The world in this level id, world 2, is what counts as current. Selecting world 0 next
    // therefore leaves no last selected world.
    w.profile._setPlayerLastReadyToBuyLevel("classic/world_2/level_4");
    w.screen->_selectWorld(worldId(0), false);
    EXPECT_FALSE(w.screen->_getLastSelected());
    w.screen->_selectWorld(worldId(2), false);
    EXPECT_EQ(w.screen->_getLastSelected(), worldId(2));
    // Selected without animation, so the card is at the centre before any update.
    EXPECT_EQ(w.card(2).x(), w.screen->_getWorldSelector()._getMagnetX());
    for (int i = 0; i < 5; ++i) w.screen->_update();
    EXPECT_GT(w.card(2)._getGraphics()->red(), 1);
    w.screen->_selectWorld(worldId(3), true);
    // Back to exactly 1 in the call itself, with no update in between, so the card does not scroll
    // away half lit.
    EXPECT_EQ(w.card(2)._getGraphics()->red(), 1);
    EXPECT_EQ(w.screen->_getLastSelected(), worldId(2)) << "kept";
}

}  // namespace
}  // namespace morvi::mainMenu
