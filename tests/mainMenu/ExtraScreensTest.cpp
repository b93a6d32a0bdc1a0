/*
 * Drives the extras, arena, credits and story-video screens on one shared MenuStage. A test builds
 * the screen, shows and hides it with _activate and _deactivate, and feeds it presses through the
 * hub and time through the runtime. Results are read from field texts, node positions, opened
 * addresses and dispatched signals. As the stage outlives each test, opened addresses are counted
 * from a starting value, and the studio setting is removed again once it has been read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "localisation/Localization.h"
#include "mainMenu/ScreenArena.h"
#include "mainMenu/ScreenCredits.h"
#include "mainMenu/ScreenExtra.h"
#include "mainMenu/ScreenPlayVideo.h"
#include "platform/runtime/Settings.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
#include "support/Joined.h"

namespace morvi::mainMenu {
namespace {

using test::MenuStage;
using L = localisation::Localization;

struct Profile {
    // Both functions return constants, so nothing in a profile varies from run to run.
    playerProfile::PlayerProfile profile{[] { return 1798761600000.0; }, [] { return 0.5; }};
    Profile() {
        playerProfile::GoldLogic::_init();
        profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

// A field without a text counts as an empty one, which keeps the comparisons simple.
std::string shown(const fonts::MTextField* field) { return field->_getText().value_or(std::string()); }

TEST(ScreenExtra, TheHeadingShowsTheNicknameLiterallyAndFollowsItsChanges) {
    MenuStage& stage = MenuStage::shared();
    Profile p;
    ScreenExtra extra(stage.gui, p.profile, stage.runtime);
    ScreenArena arena(stage.gui, p.profile);
    EXPECT_EQ(shown(extra._getThanks()), L::_getLocalization(L::MENU_ABOUT_THANKS)) << "no nickname: the sentence";
    EXPECT_EQ(shown(arena._getThanks()), testsupport::joined(" ", L::_getLocalization(L::MENU_ABOUT_ARENA)));

    // The name set apart from the sentence.
    p.profile._setPlayerName("Ryba");
    EXPECT_EQ(shown(extra._getThanks()), "Ryba, you can watch the story video");
    // Markup and a leading "#" are the player's text, never markup or a key.
    p.profile._setPlayerName("#BUTTON_OK<b>");
    // The "#" is written as an entity too: a leading "#" marks a key, while "&#35;" is shown as
    // the same character without being looked up.
    EXPECT_EQ(shown(extra._getThanks()), L::_getLocalizationSubstitue(L::MENU_ABOUT_THANKS_NICK, "&#35;BUTTON_OK&lt;b&gt;"));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the name.
    EXPECT_EQ(shown(extra._getThanks()).rfind("&#35;BUTTON_OK&lt;b&gt;, ", 0), 0u);

    extra._setVersion("2.1");
    EXPECT_EQ(shown(extra._getMainText()), L::_getLocalizationSubstitue(L::MENU_ABOUT_MAIN_TEXT, "2.1"));
    ASSERT_EQ(extra._getButtons().size(), 2u);
}

// The game ships without a studio address: no link and no logo. A
// distributor's https address brings both; any other kind is refused.
TEST(ScreenExtra, TheStudioLinkShowsOnlyWithAnHttpsAddress) {
    auto& settings = platform::Settings::global();
    settings.unset(ScreenExtra::STUDIO_URL_SETTING);
    EXPECT_EQ(ScreenExtra::_studioUrl(), "");
    MenuStage& stage = MenuStage::shared();
    Profile p;
    {
        ScreenExtra bare(stage.gui, p.profile, stage.runtime);
        EXPECT_TRUE(bare._getFolowButtons().empty());
        bare._activate();
        bare._deactivate();
    }
    // The last address has the right scheme but no host, and is refused like the others.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "http://plain.example/", "https://"}) {
        settings.set(ScreenExtra::STUDIO_URL_SETTING, bad);
        EXPECT_EQ(ScreenExtra::_studioUrl(), "") << bad;
    }
    settings.set(ScreenExtra::STUDIO_URL_SETTING, "https://example.org/studio");
    EXPECT_EQ(ScreenExtra::_studioUrl(), "https://example.org/studio");
    ScreenExtra extra(stage.gui, p.profile, stage.runtime);
    // The screen took the address when it was built, so the click below still opens it although
    // the setting is gone.
    settings.unset(ScreenExtra::STUDIO_URL_SETTING);
    ASSERT_EQ(extra._getFolowButtons().size(), 1u);
    const std::size_t before = stage.runtime.openedUrls().size();
    // The data sent with the click plays no part in which address is opened.
    extra._getFolowButtons().front()->SIGNAL_CLICK.dispatch(gstage::UserData(std::string("ignored")));
    ASSERT_EQ(stage.runtime.openedUrls().size(), before + 1);
    EXPECT_EQ(stage.runtime.openedUrls().back(), "https://example.org/studio");

    // Shown, the logo stands centred on the link, and its whole lettering
    // takes the link's taps.
    extra._activate();
    const gui::ButtonMorviIcon& link = *extra._getFolowButtons().front();
    platform::Node& logo = *extra._getLogo()._getGraphics();
    const double width = extra._getLogo()._getWidth() * logo.scaleX();
    const auto& icon = link._getIconTexture();
    ASSERT_GT(width, 0);
    // The logo's left edge plus half its scaled width is its centre, which must lie within 1 of
    // half the scaled icon width.
    EXPECT_NEAR(logo.x() + width / 2, icon->displayWidth() * ScreenExtra::ICON_FACTOR / 2, 1);
    const platform::Affine at = link._getGraphics()->worldTransform();
    // Tries points near the left end, in the middle and near the right end of the lettering. They
    // are in the link's own coordinates, so its world transform turns them into stage positions
    // before the hit test.
    for (double along : {0.02, 0.5, 0.98}) {
        const double lx = logo.x() + width * along, ly = 4;
        EXPECT_EQ(stage.renderer.hitTest(at.applyX(lx, ly), at.applyY(lx, ly)), link.m_icon) << along;
    }
    extra._deactivate();
}

TEST(ScreenCredits, TheListStartsAtTheBottomScrollsFasterWhilePressedAndLoops) {
    MenuStage& stage = MenuStage::shared();
    ScreenCredits credits(stage.gui, stage.hub);
    EXPECT_TRUE(credits._getTitles().empty()) << "built on the first showing";
    credits._activate();
    const auto& lines = credits._getTitles();
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(credits._getCurrentHeight(), 826);
    EXPECT_EQ(lines.front()._originalPositionY, 40);
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 40 + MenuStage::HEIGHT - 50.0) << "10 above the bottom edge";

    credits._update();
    // One update moves the list by 1 at rest. While pressed it moves by 4, from 51 to 55 below,
    // and after the release by 1 again.
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 40 + MenuStage::HEIGHT - 51.0);
    stage.hub.press(10, 10);
    credits._update();
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 40 + MenuStage::HEIGHT - 55.0);
    stage.hub.release(10, 10);
    credits._update();
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 40 + MenuStage::HEIGHT - 56.0);

    // Past -100 a line goes below the end of the list.
    while (lines.front()._text->y() > -99) credits._update();
    credits._update();
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 826 + MenuStage::HEIGHT - 50.0);

    // Shown again: back at the start, the list not built twice.
    credits._deactivate();
    // A screen that still listened while hidden would take this press and raise its speed above 1.
    stage.hub.press(10, 10);
    EXPECT_DOUBLE_EQ(credits._getSpeed(), 1) << "no listener while hidden";
    stage.hub.release(10, 10);
    credits._activate();
    EXPECT_EQ(credits._getTitles().size(), 27u);
    EXPECT_DOUBLE_EQ(lines.front()._text->y(), 40 + MenuStage::HEIGHT - 50.0);
    credits._deactivate();
}

// A story-video player that the test starts and ends.
class FakeVideo : public videoPlayer::IVideoPlayerFullScreen {
public:
    explicit FakeVideo(std::vector<double>& volumes) : m_volumes(volumes) {}
    void _playVideo(double volume) override { m_volumes.push_back(volume); }
    // Disposing a player that has not ended reports completion first, so leaving the screen
    // follows the same path as the end of the video. A player that has ended stays silent.
    void _dispose() override {
        if (!m_ended) end();
    }
    void start() { _signalVideoStart.dispatch(); }
    void end() {
        // Set before the signal, because a listener may dispose the player in reply and must not
        // cause a second completion.
        m_ended = true;
        _signalVideoCompleted.dispatch();
    }

private:
    // Refers to the list in the fixture, so the volumes can still be read after the player is
    // gone.
    std::vector<double>& m_volumes;
    bool m_ended = false;
};

struct Video {
    MenuStage& stage = MenuStage::shared();
    Profile p;
    ScreenPlayVideo screen{stage.gui, stage.hub, p.profile, stage.runtime};
    std::vector<std::string> changes;
    std::vector<bool> playing;
    std::vector<double> volumes;
    FakeVideo* video = nullptr;
    bool noPlayer = false;

    Video() {
        screen._setVideoFactory([this](platform::Stage*) -> std::unique_ptr<videoPlayer::IVideoPlayerFullScreen> {
            if (noPlayer) return nullptr;
            auto player = std::make_unique<FakeVideo>(volumes);
            // The screen becomes the owner of the player. This plain pointer only lets the test
            // start and end it while the screen holds it.
            video = player.get();
            return player;
        });
        screen._SIGNAL_CHANGE_SCREEM.add([this](const std::string& id, std::int32_t) { changes.push_back(id); });
        screen.SIGNAL_VIDEO_PLAY.add([this](bool on) { playing.push_back(on); });
    }
};

TEST(ScreenPlayVideo, TheStoryPlaysAndReturnsToTheExtras) {
    Video v;
    v.p.profile._setSoundModel("mute");
    v.screen._activate();
    ASSERT_NE(v.video, nullptr);
    EXPECT_EQ(v.volumes, std::vector<double>{0}) << "silent when muted";
    v.video->start();
    v.video->end();
    EXPECT_EQ(v.playing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(v.screen._isVideoPlaying());
    EXPECT_TRUE(v.changes.empty()) << "10 ms later";
    // The change of screen is delayed and not made inside the completion signal, so it appears
    // only once the runtime has moved on.
    v.stage.runtime.step(1);
    EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA});
    v.screen._deactivate();
    EXPECT_EQ(v.changes.size(), 1u) << "nothing held: nothing more";
}

TEST(ScreenPlayVideo, LeavingOrPressingEndsAHeldPlayerAndStillReturns) {
    // Leaves once by hiding the screen during playback and once by pressing before the video has
    // started. Both must report the end and return to the extras.
    for (const bool byPress : {false, true}) {
        Video v;
        v.screen._activate();
        EXPECT_EQ(v.volumes, std::vector<double>{1});
        if (byPress) {
            v.stage.hub.press(5, 5);
            v.stage.hub.release(5, 5);
        } else {
            v.video->start();
            v.screen._deactivate();
        }
        EXPECT_FALSE(v.screen._isVideoPlaying());
        // In the press case this is the only entry, as the player never reported a start.
        EXPECT_EQ(v.playing.back(), false);
        v.stage.runtime.step(1);
        EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA}) << byPress;
        if (byPress) v.screen._deactivate();
    }
    // No player at all ends the same way, without a start.
    Video v;
    // The factory now returns null. The screen reports the end straight away, and the return comes
    // after the same delay.
    v.noPlayer = true;
    v.screen._activate();
    EXPECT_EQ(v.playing, std::vector<bool>{false});
    v.stage.runtime.step(1);
    EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA});
    v.screen._deactivate();
}

}  // namespace
}  // namespace morvi::mainMenu
