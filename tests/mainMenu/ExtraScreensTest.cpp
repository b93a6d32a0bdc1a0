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

namespace morvi::mainMenu {
namespace {

using test::MenuStage;
using L = localisation::Localization;

struct Profile {
    playerProfile::PlayerProfile profile{[] { return 1798761600000.0; }, [] { return 0.5; }};
    Profile() {
        playerProfile::GoldLogic::_init();
        profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

std::string shown(const fonts::MTextField* field) { return field->_getText().value_or(std::string()); }

TEST(ScreenExtra, TheHeadingShowsTheNicknameLiterallyAndFollowsItsChanges) {
    MenuStage& stage = MenuStage::shared();
    Profile p;
    const std::string thanks = L::_getLocalization(L::MENU_ABOUT_THANKS);
    ScreenExtra extra(stage.gui, p.profile, stage.runtime);
    ScreenArena arena(stage.gui, p.profile);
    EXPECT_EQ(shown(extra._getThanks()), " " + thanks) << "no nickname: the blank first";
    EXPECT_EQ(shown(arena._getThanks()), " " + L::_getLocalization(L::MENU_ABOUT_ARENA));

    p.profile._setPlayerName("Ryba");
    EXPECT_EQ(shown(extra._getThanks()), "Ryba " + thanks);
    // Markup and a leading "#" are the player's text, never markup or a key.
    p.profile._setPlayerName("#BUTTON_OK<b>");
    EXPECT_EQ(shown(extra._getThanks()), "&#35;BUTTON_OK&lt;b&gt; " + thanks);

    extra._setVersion("2.1");
    EXPECT_EQ(shown(extra._getMainText()), L::_getLocalizationSubstitue(L::MENU_ABOUT_MAIN_TEXT, "2.1"));
    ASSERT_EQ(extra._getButtons().size(), 2u);
    ASSERT_EQ(extra._getFolowButtons().size(), 1u);
}

TEST(ScreenExtra, TheStudioLinkOpensOnlyAnHttpsAddress) {
    auto& settings = platform::Settings::global();
    EXPECT_EQ(ScreenExtra::_studioUrl(), ScreenExtra::STUDIO_URL);
    settings.set(ScreenExtra::STUDIO_URL_SETTING, "https://example.org/studio");
    EXPECT_EQ(ScreenExtra::_studioUrl(), "https://example.org/studio");
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "http://plain.example/", "https://"}) {
        settings.set(ScreenExtra::STUDIO_URL_SETTING, bad);
        EXPECT_EQ(ScreenExtra::_studioUrl(), ScreenExtra::STUDIO_URL) << bad;
    }
    settings.unset(ScreenExtra::STUDIO_URL_SETTING);

    MenuStage& stage = MenuStage::shared();
    Profile p;
    ScreenExtra extra(stage.gui, p.profile, stage.runtime);
    const std::size_t before = stage.runtime.openedUrls().size();
    extra._getFolowButtons().front()->SIGNAL_CLICK.dispatch(gstage::UserData(std::string("ignored")));
    ASSERT_EQ(stage.runtime.openedUrls().size(), before + 1);
    EXPECT_EQ(stage.runtime.openedUrls().back(), ScreenExtra::STUDIO_URL);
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
    void _dispose() override {
        if (!m_ended) end();
    }
    void start() { _signalVideoStart.dispatch(); }
    void end() {
        m_ended = true;
        _signalVideoCompleted.dispatch();
    }

private:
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
    v.stage.runtime.step(1);
    EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA});
    v.screen._deactivate();
    EXPECT_EQ(v.changes.size(), 1u) << "nothing held: nothing more";
}

TEST(ScreenPlayVideo, LeavingOrPressingEndsAHeldPlayerAndStillReturns) {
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
        EXPECT_EQ(v.playing.back(), false);
        v.stage.runtime.step(1);
        EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA}) << byPress;
        if (byPress) v.screen._deactivate();
    }
    // No player at all ends the same way, without a start.
    Video v;
    v.noPlayer = true;
    v.screen._activate();
    EXPECT_EQ(v.playing, std::vector<bool>{false});
    v.stage.runtime.step(1);
    EXPECT_EQ(v.changes, std::vector<std::string>{ScreenDefault::SCREEN_EXTRA});
    v.screen._deactivate();
}

}  // namespace
}  // namespace morvi::mainMenu
