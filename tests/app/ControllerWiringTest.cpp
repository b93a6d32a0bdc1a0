// The controller's wiring in the whole game, headless on the null renderer:
// rewarded videos from each of their callers, interstitials and focus
// changes keep the pause count paired, so a focus loss still pauses and
// saves; a TAKE or a grid bubble with no video says so; a language chosen in the game
// re-words the menu and is stored; the dialogs it makes report in the
// events; the back key closes the dialog opened last; the banner comes
// back after the story; the start offer is tried
// a second after start-up ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AppProbe.h"
#include "app/GameEvents.h"
#include "support/HouseAdverts.h"
#include "localisation/Localization.h"
#include "platform/storage/LocalStore.h"
#include "playerProfile/DictonaryDatabase.h"
#include "playerProfile/GlobalAchievements.h"
#include "playerProfile/GoldLogic.h"
#include "platform/runtime/StageEvent.h"
#include "popUp/PopUpNoAdsAvaible.h"
#include "support/ToolRun.h"

namespace morvi::controller {
namespace {

using app::test::AppProbe;
using app::test::AppRun;
using app::test::BuiltAssets;
using playerProfile::GoldLogic;
using testsupport::TemporaryFolder;

class ControllerWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = &run.make(stores.path());
        app->realMenu = true;
        ASSERT_TRUE(run.startUp());
        app->o_conectedOnInternet(true);
    }
    bool videoReady() { return testsupport::waitVideoReady(*app->_getAds(), run.runtime); }
    void closeAdvert() { testsupport::closeAdvert(*app->_getAds(), run.runtime); }
    // The resume 700 ms after the advert and its second half 500 ms later
    // (paused, the game runs at a frame a second).
    void resumed() {
        ASSERT_TRUE(run.stepUntil([&] { return app->m_updating == 1; }, 100));
        run.runtime.step(25);
    }
    bool mainUpdateRuns(int frames) {
        const int before = app->mainUpdates;
        run.runtime.step(frames);
        return app->mainUpdates > before;
    }
    std::int32_t storedCoins() {
        platform::LocalStore global("global_v1.0", stores.path());
        const playerProfile::DictonaryDatabase section(global.field("storage"));
        return std::stoi(section._getAtributteValue("globalGold", "globalGold").asText());
    }

    BuiltAssets assets;
    TemporaryFolder stores{"morvi-controller-wiring"};
    AppRun run;
    AppProbe* app = nullptr;
};

TEST_F(ControllerWiringTest, VideosFromEveryCallerPauseInPairsSoAFocusLossStillPausesAndSaves) {
    achievements::PopUpGlobalAchievements& trainings = app->_getTrainings()->_getWindow();
    ASSERT_EQ(app->m_updating, 1);

    // A training's TAKE in the trainings window, its video watched.
    app->_getTrainings()->_open();
    ASSERT_TRUE(videoReady());
    trainings.SIGNAL_CLICK_ON_ACHIEVEMENTS.dispatch(playerProfile::GlobalAchievements::LOGIC_1);
    trainings.SIGNAL_CLICK_SHARE.dispatch();
    EXPECT_EQ(app->m_updating, 0) << "paused for the video";
    closeAdvert();

    // TAKE again with no video ready: the notice, and the video once one is.
    ASSERT_FALSE(app->_getAds()->isVideoReady());
    trainings.SIGNAL_CLICK_SHARE.dispatch();
    ASSERT_NE(popUp::PopUpNoAdsAvaible::_getInstance(), nullptr);
    EXPECT_TRUE(popUp::PopUpNoAdsAvaible::_getInstance()->_getActivated());
    resumed();
    EXPECT_EQ(app->m_updating, 1) << "no video, no pause";
    ASSERT_TRUE(run.stepUntil([&] { return app->_getAds()->showing() == platform::Ads::Showing::Video; }, 200));
    EXPECT_EQ(app->m_updating, 0);
    closeAdvert();
    resumed();
    popUp::PopUpNoAdsAvaible::_getInstance()->_backClick();
    app->_getTrainings()->_close();

    // The grid bubble's video once its coins have flown, and with none
    // ready the notice; then the result's collect with its reward.
    EconomyController& economy = *app->_getEconomy();
    const auto tapBubble = [&] {
        economy._placeVideoBubble("classic/world_1/level_3", *app->m_gStage, {{2, 3}});
        ASSERT_TRUE(economy._isVideoBubbleShown());
        economy._getVideoBubble()->SIGNAL_CLICK.dispatch({});
    };
    ASSERT_TRUE(videoReady());
    tapBubble();
    ASSERT_TRUE(run.stepUntil([&] { return app->m_updating == 0; }, 200)) << "paused for the bubble's video";
    closeAdvert();
    resumed();
    // While the advert service's video is taken, the bubble says there is none;
    // a video not asked for by the game pauses nothing.
    ASSERT_TRUE(videoReady());
    ASSERT_TRUE(app->_getAds()->showVideo());
    tapBubble();
    ASSERT_TRUE(run.stepUntil([&] { return popUp::PopUpNoAdsAvaible::_getInstance()->_getActivated(); }, 200));
    closeAdvert();
    run.runtime.step(60);
    EXPECT_EQ(app->m_updating, 1);
    popUp::PopUpNoAdsAvaible::_getInstance()->_backClick();
    app->_getLevelExecute()->_selectedLevelIdFromMainMenu("classic/world_0/level_0");
    ASSERT_TRUE(videoReady());
    const std::int32_t before = GoldLogic::_getGold();
    app->o_collectFromAdvertisement();
    EXPECT_EQ(app->m_updating, 0);
    closeAdvert();
    resumed();
    EXPECT_EQ(GoldLogic::_getGold() - before, GoldLogic::_COLLECT_VIDEO);

    // An interstitial between them pairs its own pause.
    ASSERT_TRUE(app->_getEconomy()->_getAdvertisement()._showInterstitial());
    EXPECT_EQ(app->m_updating, 0);
    closeAdvert();
    resumed();
    EXPECT_TRUE(mainUpdateRuns(1));

    // The focus lost: paused, the music and main update stopped, the stores written.
    GoldLogic::_addGold(7);
    run.runtime.simulateDeactivate();
    run.runtime.step();
    EXPECT_EQ(app->m_updating, 0);
    EXPECT_FALSE(mainUpdateRuns(10));
    EXPECT_EQ(storedCoins(), GoldLogic::_getGold());
    run.runtime.simulateActivate();
    run.runtime.step(40);
    EXPECT_EQ(app->m_updating, 1);
    EXPECT_TRUE(mainUpdateRuns(1));
}

TEST_F(ControllerWiringTest, ALanguageChosenInTheGameReWordsTheMenuAndIsStored) {
    using localisation::Localization;
    CornerButtonsController& corner = *app->_getCornerButtons();
    ASSERT_TRUE(corner._getLanguageButton()._getActivated()) << "with the main menu";
    // The main menu's campaign button, as the player reads it.
    const fonts::MTextField& campaign = *app->_getMainMenu()->_getMainMenu()._getButtons().front()->_text;
    ASSERT_EQ(campaign._getText().value_or(""), "CAMPAIGN");
    corner._getLanguageButton().SIGNAL_OPEN_LOCALIZATION.dispatch();
    ASSERT_TRUE(corner._getPopUp()._getActivated());
    corner._selectLanguage(Localization::_LNG_CZECH);
    run.runtime.step(5);
    corner._getPopUp()._backClick();
    EXPECT_EQ(campaign._getText().value_or(""), Localization::_getLocalization(Localization::BUTTON_CAMPAIGN));
    EXPECT_NE(campaign._getText().value_or(""), "CAMPAIGN");
    EXPECT_EQ(app->m_currentLngId, Localization::_LNG_CZECH);
    EXPECT_EQ(platform::LocalStore("language_v1.0", stores.path()).value("language").asText(),
              Localization::_LNG_CZECH);
}

TEST_F(ControllerWiringTest, TheDialogsTheControllerMakesReportTheirOpeningAndClosing) {
    const auto file = stores.path() / "events.jsonl";
    std::string error;
    ASSERT_TRUE(app::GameEvents::_open(file.string(), run.runtime, error)) << error;
    popUp::PopUpEnterNickName& nickname = app->_getLeaderBoard()->_getPopUp();
    popUp::PopUpLocalization& languages = app->_getCornerButtons()->_getPopUp();
    app->_getLeaderBoard()->_openChangeNick();
    run.runtime.step(2);
    nickname._backClick();
    run.runtime.step(2);
    languages._activate(true);
    run.runtime.step(2);
    languages._backClick();
    popUp::PopUpNoAdsAvaible::Activate();
    run.runtime.step(2);
    app::GameEvents::_close();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* dialog : {"PopUpEnterNickName", "PopUpLocalization"})
        for (const char* open : {"true", "false"}) {
            const std::string line = std::string("\"dialog\",\"class\":\"") + dialog + "\",\"open\":" + open;
            EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
        }
    EXPECT_NE(text.str().find("\"PopUpNoAdsAvaible\",\"open\":true"), std::string::npos) << text.str();
}

// The language dialog is registered after the quit dialog; opened over it,
// it is the one the back key closes first.
TEST_F(ControllerWiringTest, TheBackKeyClosesTheDialogOpenedLast) {
    popUp::PopUpCloseApplication& quit = app->_getDialogs()->_getClose();
    popUp::PopUpLocalization& languages = app->_getCornerButtons()->_getPopUp();
    const auto back = [&] {
        run.runtime.keyDown(platform::StageEvent::BACK_KEY);
        run.runtime.keyUp(platform::StageEvent::BACK_KEY);
        run.runtime.step(2);
    };
    back();
    ASSERT_TRUE(quit._getActivated()) << "the main menu's back key asks to quit";
    languages._activate(true);
    back();
    EXPECT_FALSE(languages._getActivated());
    EXPECT_TRUE(quit._getActivated());
    back();
    EXPECT_FALSE(quit._getActivated());
}

TEST_F(ControllerWiringTest, TheBannerThatStoodBeforeTheStoryComesBackAfterIt) {
    mainMenu::MainMenuMediator& menu = *app->_getMainMenu();
    app->_getAds()->showBanner();
    const int asked = app->bannerRequests;
    menu.SIGNAL_PLAY_VIDEO.dispatch(true);
    EXPECT_FALSE(app->_getAds()->bannerVisible()) << "hidden while the story plays";
    menu.SIGNAL_PLAY_VIDEO.dispatch(false);
    EXPECT_EQ(app->bannerRequests, asked + 1);
    // None before it, none after it.
    menu.SIGNAL_PLAY_VIDEO.dispatch(true);
    menu.SIGNAL_PLAY_VIDEO.dispatch(false);
    EXPECT_EQ(app->bannerRequests, asked + 1);
}

TEST(ControllerWiringStart, TheStartOfferIsTriedASecondAfterStartUpEnds) {
    BuiltAssets assets;
    TemporaryFolder stores{"morvi-start-offer"};
    AppRun run;
    // Every draw passes, so a seasoned player gets an offer at the try.
    run.runtime.setRandomSource([] { return 0.0; });
    AppProbe& app = run.make(stores.path());
    app.realMenu = true;
    app.atStep6 = [](AppProbe& a) { a.m_playerProfile->_setGlobalApplicationStarts(100); };
    ASSERT_TRUE(run.startUp());
    const std::int64_t initialised = run.runtime.getTimer();
    ASSERT_TRUE(run.stepUntil([&] { return !app._getEconomy()->_getOffers()._getRunning().empty(); }, 200));
    EXPECT_GE(run.runtime.getTimer() - initialised, 1000);
    EXPECT_LE(run.runtime.getTimer() - initialised, 1050);
    EXPECT_TRUE(app._getEconomy()->_getPopUpOffer()._getActivated());
}

}  // namespace
}  // namespace morvi::controller
