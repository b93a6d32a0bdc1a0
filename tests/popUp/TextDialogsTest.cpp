// The text dialogs played through real taps: each control's signal, the
// back key through the back-key list, and the texts following the language.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "DialogScreen.h"
#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpComingSoon.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpNoAdsAvaible.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using test::DialogScreen;

// A shown dialog has finished its scale-in, so taps land where it rests.
void open(gui::PopUpAbstract& d) {
    // Also used to open a dialog again, since the animation runs on each opening.
    d._activate(true);
    DialogScreen::step(40);
}

// For buttons that take their taps on m_buttonArea. The icon buttons are tapped on m_bgTexture
// instead, which is why they have a helper of their own.
template <class Button>
void tap(Button& b) {
    DialogScreen::tapAt(*b.m_buttonArea->_getGraphics(), 20, 20);
}
void tapIcon(gui::ButtonMorviIcon& b) { DialogScreen::tapAt(*b.m_bgTexture->_getGraphics(), 20, 20); }

// A field without text reads as an empty string, so a missing text fails a comparison instead of
// throwing.
inline std::string text(fonts::MTextField* f) { return f->_getText().value_or(""); }

// Shows its title field.
template <class Dialog>
struct Seen : Dialog {
    // The in-game menu also takes the runtime, for its trainings button.
    Seen()
        : Seen(std::is_constructible<Dialog, gui::GUIManager&, foundation::IGlobalStage&, const platform::Runtime&>{}) {}
    // Chosen when the dialog can be built with the runtime as a third argument.
    // std::is_constructible derives from true_type or false_type, which picks the constructor at
    // compile time. The one not picked is never instantiated, so a dialog without a three-argument
    // constructor still compiles.
    explicit Seen(std::true_type)
        : Dialog(*DialogScreen::get().gui, *DialogScreen::get().hub, *DialogScreen::get().runtime) {}
    explicit Seen(std::false_type) : Dialog(*DialogScreen::get().gui, *DialogScreen::get().hub) {}
    // m_titleText belongs to a base that depends on the template parameter, so it is found only
    // through this->.
    std::string title() const { return text(this->m_titleText); }
};

// One set of dialogs for the tests in this file, made on first use and never deleted. Listeners
// are added per test, while the open state carries over, so each test closes what it opened.
struct Dialogs {
    Seen<PopUpCloseApplication> quit;
    Seen<PopUpInGameMenu> menu;
    Seen<PopUpComingSoon> soon;
    Seen<PopUpGoOnlineCollectAdds> online;
    Seen<PopUpNoAdsAvaible> noAds;
    static Dialogs& get() {
        static Dialogs* d = new Dialogs();
        return *d;
    }
};

TEST(QuitDialog, YesAndNoEachCloseItAndSayWhich) {
    ASSERT_TRUE(DialogScreen::loaded());
    auto& d = Dialogs::get().quit;
    std::string heard;
    // The bool is written as 0 or 1, so "yes(0)" says that the dialog was already closed when the
    // signal came. A listener may therefore open something else at once.
    test::Listen onDYes(d.SIGNAL_YES, [&] { heard += "yes(" + std::to_string(d._getActivated()) + ") "; });
    test::Listen onDNo(d.SIGNAL_NO, [&] { heard += "no(" + std::to_string(d._getActivated()) + ") "; });
    open(d);
    tap(d._getYes());
    EXPECT_EQ(heard, "yes(0) ");
    open(d);
    tap(d._getNo());
    EXPECT_EQ(heard, "yes(0) no(0) ");
    // The no button has closed it already. The explicit close makes the state certain before the
    // tap that must go unheard.
    d._activate(false);
    tap(d._getYes());
    EXPECT_EQ(heard, "yes(0) no(0) ") << "a closed dialog takes no taps";
}

TEST(InGameMenu, EachIconSendsItsChoiceAndLeavesClosingToItsOwner) {
    auto& d = Dialogs::get().menu;
    std::string heard;
    test::Listen onDClose(d.SIGNAL_CLOSE, [&] { heard += "close "; });
    test::Listen onDReset(d.SIGNAL_RESET, [&] { heard += "reset "; });
    test::Listen onDBackToMenu(d.SIGNAL_BACK_TO_MENU, [&] { heard += "menu "; });
    open(d);
    tapIcon(d._getClose());
    tapIcon(d._getReset());
    tapIcon(d._getMainMenu());
    EXPECT_EQ(heard, "close reset menu ");
    // None of the three icons closes the menu. Its owner decides, so a listener that does nothing
    // leaves it open.
    EXPECT_TRUE(d._getActivated());
    d._activate(false);
}

TEST(InGameMenu, ShowsTheLevelNumberFromOneAndFollowsTheLanguage) {
    auto& d = Dialogs::get().menu;
    // The number is the last part of the id plus one: level_23 gives 24. An id without a level
    // part, with a letter in its place, or with a number too large for a 32-bit integer, such as
    // 99999999999, leaves the number blank.
    const struct {
        const char* id;
        const char* shown;
    } cases[] = {{"classic/world_0/level_23", "Level: 24"},
                 {"classic/world_2/level_0", "Level: 1"},
                 {"classic/world_2", "Level: "},
                 {"classic/world_2/level_x", "Level: "},
                 {"classic/world_2/level_99999999999", "Level: "}};
    for (const auto& c : cases) {
        d._setLevelTitle(c.id);
        EXPECT_EQ(text(d._getLevelName()), c.shown) << c.id;
    }
    // level_4 is shown as 5. The number has to be kept by the menu, as a change of language
    // rebuilds the text without the id being given again.
    d._setLevelTitle("classic/world_0/level_4");
    DialogScreen::language(Localization::_LNG_SLOVAK);
    const std::string slovak = text(d._getLevelName());
    EXPECT_EQ(slovak, Localization::_getLocalization("#POP_UP_LEVEL_COMPLETED_LEVEL_NAME") + "5");
    DialogScreen::language(Localization::_LNG_ENGLISH);
    EXPECT_NE(slovak, "Level: 5");
    EXPECT_EQ(text(d._getLevelName()), "Level: 5");
}

TEST(Notices, OkOrTheNextOnlineReportClosesThemOfflineLeavesThemOpen) {
    // A pair of this test's own: each notice answers through its one instance,
    // the last one made, and other tests of the run make theirs too.
    struct Notices {
        Seen<PopUpGoOnlineCollectAdds> online;
        Seen<PopUpNoAdsAvaible> noAds;
    };
    static auto* notices = new Notices();
    auto& online = notices->online;
    auto& noAds = notices->noAds;
    int closed = 0;
    test::Listen onOnlineClose(online.SIGNAL_CLOSE, [&] { ++closed; });
    test::Listen onNoadsClose(noAds.SIGNAL_CLOSE, [&] { ++closed; });

    // Activate is static and opens the instance made last, which is why this test makes its own
    // pair first.
    PopUpGoOnlineCollectAdds::Activate();
    PopUpNoAdsAvaible::Activate();
    DialogScreen::step(40);
    EXPECT_TRUE(online._getActivated());
    EXPECT_TRUE(noAds._getActivated());
    // A report of being offline changes nothing, since the reason for the notices still holds.
    online._setConectionStatus(false);
    noAds._setConectionStatus(false);
    EXPECT_TRUE(online._getActivated() && noAds._getActivated());
    // Going online closes both, with one SIGNAL_CLOSE each, which makes two. A second online
    // report finds them closed and must not signal again.
    online._setConectionStatus(true);
    noAds._setConectionStatus(true);
    EXPECT_FALSE(online._getActivated() || noAds._getActivated());
    EXPECT_EQ(closed, 2);
    online._setConectionStatus(true);
    EXPECT_EQ(closed, 2) << "a closed notice stays closed and silent";
}

TEST(BackKeyList, ClosesTheDialogOpenedLastByItsOwnBackAction) {
    auto& ds = Dialogs::get();
    PopUpBackKeyList list;
    std::string heard;
    test::Listen h1(ds.quit.SIGNAL_NO, [&] { heard += "no "; });
    // The menu's back action merely sends SIGNAL_CLOSE, so this listener closes it as the owner
    // would. Without that the menu would stay in front and take the next press too.
    test::Listen h2(ds.menu.SIGNAL_CLOSE, [&] {
        heard += "resume ";
        ds.menu._activate(false);
    });
    list._register(ds.quit, [&] { ds.quit._backClick(); });
    list._register(ds.menu, [&] { ds.menu._backClick(); });
    list._register(ds.soon);
    EXPECT_FALSE(list._backClick()) << "nothing open";

    // Opened against the order of registration: the front-most goes first.
    open(ds.quit);
    open(ds.soon);
    open(ds.menu);
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(heard, "resume ");
    EXPECT_TRUE(list._backClick());
    EXPECT_FALSE(ds.soon._getActivated()) << "hidden without an action of its own";
    // Opened again, a dialog comes to the front again.
    open(ds.menu);
    // Quit has been open since the start and is still behind the menu, so the menu answers this
    // press and quit the next one.
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(heard, "resume resume ");
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(heard, "resume resume no ");
    EXPECT_FALSE(list._anyOpen());
    // With nothing open the list returns false, which tells the caller that the press was not
    // used.
    EXPECT_FALSE(list._backClick());

    // A dialog taken off the list is no longer seen by it, even when open, so this press is
    // reported as unused and quit has to be closed by hand.
    list._unregister(ds.quit);
    open(ds.quit);
    EXPECT_FALSE(list._backClick());
    ds.quit._activate(false);
}

TEST(TextDialogs, TitlesFollowTheLanguage) {
    auto& ds = Dialogs::get();
    // The order here has to match that of the keys below, because the two are compared index by
    // index.
    const auto titles = [&] {
        return std::vector<std::string>{ds.quit.title(), ds.soon.title(), ds.online.title(), ds.noAds.title(),
                                        ds.menu.title()};
    };
    const char* keys[] = {"#POPUP_CLOSE_APPLICAION_TITLE", "#POPUP_COMING_SOON_TITLE", "#POPUP_TITLE_GO_ONLINE",
                          "#POPUP_TITLE_NO_ADS_AVAIABLE", "#INGAME_PAUSE"};
    EXPECT_EQ(titles(), (std::vector<std::string>{"EXIT", "COMING SOON", "GO ONLINE", "NO VIDEO", "PAUSE"}));
    DialogScreen::language(Localization::_LNG_RUSSIAN);
    const auto russian = titles();
    // Comparing with the table for each key also shows that no dialog has taken another's title.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(russian[i], Localization::_getLocalization(keys[i])) << keys[i];
    EXPECT_NE(russian[0], "EXIT");
    DialogScreen::language(Localization::_LNG_ENGLISH);
    EXPECT_EQ(titles()[0], "EXIT");
}

}  // namespace
}  // namespace morvi::popUp

namespace morvi::popUp {
namespace {

// Both dialogs ask a gate over time before they send SIGNAL_SHOW_INTERSTITIAL. The test moves the
// runtime's clock and counts the signals of each.
TEST(InterstitialGate, TheQuitDialogWaitsHalfTheIntervalTheMenuAllOfIt) {
    auto& ds = Dialogs::get();
    auto& rt = DialogScreen::rt();
    bool ready = true;
    int quitAds = 0, menuAds = 0;
    test::Listen<> a(ds.quit.SIGNAL_SHOW_INTERSTITIAL, [&] { ++quitAds; });
    test::Listen<> b(ds.menu.SIGNAL_SHOW_INTERSTITIAL, [&] { ++menuAds; });
    ds.quit._setInterstitialGate(rt, [&] { return ready; });
    ds.menu._setInterstitialGate(rt, [&] { return ready; });
    // Drops the remembered time of the last opening, so the first query passes whatever ran before
    // this test.
    foundation::Randomizer::_sanceInTimeRemove(foundation::RandomInTime::SHOW_ADS._id);
    // The leading close makes sure that the opening after it is a real change of state, and the
    // last one leaves the dialog closed for the next round.
    const auto reopen = [](gui::PopUpAbstract& d) {
        d._activate(false);
        d._activate(true);
        d._activate(false);
    };
    reopen(ds.menu);
    EXPECT_EQ(menuAds, 1) << "a first query opens the gate";
    // At 40 steps to the second, 50 * 40 steps make 50 s. That is past the quit dialog's 45 s and
    // short of the menu's 90 s, so the two answers differ.
    rt.step(50 * 40);  // 50 s
    reopen(ds.menu);
    reopen(ds.quit);
    EXPECT_EQ(menuAds, 1) << "90 s are needed";
    EXPECT_EQ(quitAds, 1) << "45 s have passed";
    // Another 95 s puts both earlier openings more than 90 s back, so the menu's interval has
    // passed whichever of them it is counted from.
    rt.step(95 * 40);
    ready = false;
    reopen(ds.menu);
    EXPECT_EQ(menuAds, 1) << "none ready";
    // No time passes between the refused query and this one. The signal therefore shows that a
    // query with no ad ready does not use up the interval.
    ready = true;
    reopen(ds.menu);
    EXPECT_EQ(menuAds, 2) << "the gate forgot its opening when none was ready";
}

}  // namespace
}  // namespace morvi::popUp
