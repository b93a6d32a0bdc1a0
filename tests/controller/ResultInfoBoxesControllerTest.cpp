// The level-completed dialog's info boxes as the game runs them: a tap on the
// stars or on the gold fish opens its box through the in-game menu
// mediator, the next tap closes it, and leaving the dialog closes it too,
// on the dialogs' test screen.

#include <gtest/gtest.h>

#include "controller/ResultInfoBoxesController.h"
#include "mainMenu/MainMenuInGameMediator.h"
#include "playerProfile/PlayerSession.h"
#include "popUp/PopUpLevelCompleted.h"
#include "DialogPictures.h"

namespace morvi::controller {
namespace {

using popUp::test::DialogScreen;

struct Result {
    playerProfile::PlayerSession session;
    popUp::PopUpLevelCompleted dialog{*DialogScreen::get().gui, *DialogScreen::get().hub, DialogScreen::rt()};
    mainMenu::MainMenuInGameMediator mediator{*DialogScreen::get().gui, *DialogScreen::get().hub, dialog, session};
    ResultInfoBoxesController boxes{*DialogScreen::get().gui, *DialogScreen::get().hub, mediator, dialog};

    static Result& get() {
        test::dialogScreen();
        static Result* r = test::keptWorld<Result>();
        return *r;
    }
    void tap(const gui::ShapeClassic& area) { DialogScreen::tapAt(*area._getGraphics(), 30, 30); }
};

TEST(ResultInfoBoxesController, ATapOnTheStarsOrTheFishOpensItsBoxAndTheNextTapClosesIt) {
    ASSERT_TRUE(DialogScreen::loaded());
    Result& r = Result::get();
    r.dialog._setVictory(true, true, "ach2", "ach2");
    r.dialog._activate(true);
    DialogScreen::step(30);
    popUp::InfoBoxStars& stars = r.boxes._getStars();
    popUp::InfoBoxStars& fish = r.boxes._getGoldFish();
    ASSERT_FALSE(stars._getActivated());

    r.tap(r.dialog._getStarsArea());
    EXPECT_TRUE(stars._getActivated());
    EXPECT_FALSE(fish._getActivated());
    // The box lets the tap through to the dialog's catcher beneath it.
    DialogScreen::tapAt(*stars._getTitle(), 10, 10);
    EXPECT_FALSE(stars._getActivated());
    EXPECT_FALSE(r.dialog._isInfoBoxCatcherShown());

    r.tap(r.dialog._getGoldFishArea());
    EXPECT_TRUE(fish._getActivated());
    EXPECT_FALSE(stars._getActivated());
    r.tap(r.dialog._getCatcher());
    EXPECT_FALSE(fish._getActivated());

    // Left with a box open (the back key, next, home): the box goes too.
    r.tap(r.dialog._getStarsArea());
    ASSERT_TRUE(stars._getActivated());
    r.dialog._activate(false);
    r.boxes._update();  // the controller's frame
    EXPECT_FALSE(stars._getActivated());
}

}  // namespace
}  // namespace morvi::controller
