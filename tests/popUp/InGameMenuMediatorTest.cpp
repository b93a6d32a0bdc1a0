// The in-game menu mediator over the real level-completed dialog: its pause
// button, the dialog's filling and the order of its signals and closings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogScreen.h"
#include "mainMenu/MainMenuInGameMediator.h"
#include "playerProfile/PlayerSession.h"
#include "popUp/PopUpLevelCompleted.h"

namespace morvi::popUp {
namespace {

using test::DialogScreen;

// Setup for the mediator tests. The dialog is shared across them, while session, mediator and log
// are new for each one. The session is declared before the mediator because members are
// initialised in that order and the mediator is built from it.
struct InGame {
    PopUpLevelCompleted& dialog() {
        // Built on first use and never deleted, so the dialog outlives every InGame, and whatever
        // one test leaves in it is still there for the next.
        static auto* d = new PopUpLevelCompleted(*DialogScreen::get().gui, *DialogScreen::get().hub,
                                             *DialogScreen::get().runtime);
        return *d;
    }
    playerProfile::PlayerSession session;
    mainMenu::MainMenuInGameMediator mediator{*DialogScreen::get().gui, *DialogScreen::get().hub, dialog(), session};
    std::vector<std::string> log;
    InGame() {
        auto note = [this](const char* what) {
            // The dialog's state is read when the signal fires, not when the listener is added. An
            // entry "reset+open" therefore means the dialog was still open at that moment, and a
            // plain "reset" would mean it had already closed.
            return [this, what] { log.push_back(std::string(what) + (dialog()._getActivated() ? "+open" : "")); };
        };
        mediator.SIGNAL_INGAME_MENU_SHOWED.add(note("showed"));
        mediator.SIGNAL_INGAME_MENU_HIDEN.add(note("hiden"));
        mediator.SIGNAL_INGAME_MENU_RESET_LEVEL.add(note("reset"));
        mediator.SIGNAL_INGAME_MENU_NEXT_LEVEL.add(note("next"));
        mediator.SIGNAL_INGAME_MENU_NEXT_WORLD.add(note("world"));
        mediator.SIGNAL_INGAME_MENU_BACK_TO_MENU.add(note("menu"));
        mediator.SIGNAL_GOLD_ANIMATION_FINISH.add(note("gold"));
        mediator.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.add(note("collect"));
    }
    // The shared dialog has to be closed here, or a test that ends with it open would hand it over
    // open to the next.
    ~InGame() { dialog()._activate(false); }
};

TEST(InGameMenuMediatorTest, ThePauseButtonComesAndGoesWhileItsHolderStays) {
    ASSERT_TRUE(DialogScreen::loaded());
    InGame g;
    g.mediator._activate(false);
    EXPECT_TRUE(g.mediator._getPauseHolder()->parent());
    // Deactivating turns off the button's graphics but leaves the holder attached, so the later
    // activation needs no new place in the display tree.
    EXPECT_FALSE(g.mediator._getPauseButton()._getGraphics()->active());
    g.mediator._activate(true);
    DialogScreen::tapAt(*g.mediator._getPauseButton()._getGraphics(), 20, 20);
    EXPECT_EQ(g.log, std::vector<std::string>{"showed"});
}

TEST(InGameMenuMediatorTest, TheDialogsChoicesSignalBeforeItCloses) {
    ASSERT_TRUE(DialogScreen::loaded());
    InGame g;
    // Reset and back to menu each close the dialog, so it is opened again before the next signal
    // is sent.
    g.dialog()._activate(true);
    g.dialog().SIGNAL_RESET.dispatch();
    EXPECT_FALSE(g.dialog()._getActivated());
    g.dialog()._activate(true);
    g.dialog().SIGNAL_BACK_TO_MAIN_MENU.dispatch();
    g.dialog()._activate(true);
    // Next level and next world leave it open: the controller closes it.
    g.dialog().SIGNAL_NEXT_LEVEL.dispatch();
    g.dialog().SIGNAL_NEXT_WORLD.dispatch();
    EXPECT_TRUE(g.dialog()._getActivated());
    g.dialog().SIGNAL_GOLD_ANIMATION_FINISH.dispatch();
    g.dialog().SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.dispatch();
    // Closing through the mediator is silent: the log compared below has six entries, one for each
    // signal sent, and none for this call.
    g.mediator._hidePopupLevelCompleted();
    EXPECT_FALSE(g.dialog()._getActivated());
    EXPECT_EQ(g.log, (std::vector<std::string>{"reset+open", "menu+open", "next+open", "world+open", "gold+open",
                                               "collect+open"}));
}

TEST(InGameMenuMediatorTest, TheResultFillsTheDialogWithTheLevelsNumber) {
    ASSERT_TRUE(DialogScreen::loaded());
    InGame g;
    // Level ids count from zero and the shown number from one, so level_0 gives "Level: 1" and
    // level_23 below gives "Level: 24". The world part does not enter the number.
    g.mediator._levelCompleted("classic/world_2/level_0", "none", "ach2", true, true, true, true, {5, 10}, false,
                               false, false);
    EXPECT_EQ(*g.dialog()._getLevelName()->_getText(), "Level: 1");
    g.mediator._levelCompleted("classic/world_0/level_23", "none", "ach1", true, true, true, true, {}, false, false,
                               false);
    EXPECT_EQ(*g.dialog()._getLevelName()->_getText(), "Level: 24");
    // The name follows a change of language.
    DialogScreen::language(localisation::Localization::_LNG_SLOVAK);
    // The exact translation is left open: the text has to differ from the English one and still
    // hold the number 24.
    EXPECT_NE(*g.dialog()._getLevelName()->_getText(), "Level: 24");
    EXPECT_NE(g.dialog()._getLevelName()->_getText()->find("24"), std::string::npos);
    DialogScreen::language(localisation::Localization::_LNG_ENGLISH);
    // The collect button only when asked for.
    g.mediator._levelCompleted("classic/world_0/level_1", "none", "ach1", true, true, true, true, {}, false, false,
                               true);
    g.dialog()._activate(true);
    EXPECT_TRUE(g.dialog()._getCollect()._getGraphics()->visible() && g.dialog()._getCollect()._getGraphics()->active());
}

}  // namespace
}  // namespace morvi::popUp
