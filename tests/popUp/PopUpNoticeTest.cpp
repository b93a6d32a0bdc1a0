/*
 * Queues notices and steps the screen frame by frame to see them shown one after another. A notice
 * queued while another stands waits for its turn, and the popup deactivates itself when the last
 * one has faded.
 */
#include <gtest/gtest.h>

#include "DialogScreen.h"
#include "popUp/PopUpNotice.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using test::DialogScreen;

// The frames one notice takes in all: a fade in, the standing time and a fade out.
constexpr int kShown = PopUpNotice::SHOWN_FRAMES + 2 * PopUpNotice::FADE_FRAMES;

std::string text(const fonts::MTextField* field) { return field->_getText().value_or(""); }

TEST(PopUpNotice, NoticesFadeInStandAndFollowOneAnotherTakingNoTaps) {
    auto& s = DialogScreen::get();
    static PopUpNotice* notice = new PopUpNotice(*s.gui, *s.hub);
    PopUpNotice::Notice rank;
    rank.title = {"#LEADERBOARD_MESSAGE"};
    rank.line = {"#LEADERBOARD_YOUR_RANK", "7"};
    PopUpNotice::Notice coins;
    coins.titleKey = "#INGAME_NO_GOLD_SUPERWEAPON";
    coins.titleArguments = {"1000"};
    notice->_queue(rank);
    notice->_queue(coins);
    ASSERT_TRUE(notice->_getActivated());
    // The first notice is shown at once and leaves the queue, so of the two queued one is waiting.
    EXPECT_EQ(notice->_getWaiting(), 1u);
    EXPECT_EQ(text(notice->_getTitle()), "Leaderboard updated!");
    EXPECT_EQ(text(notice->_getLine()), "You have rank 7");
    DialogScreen::step();
    EXPECT_GT(notice->_getTitle()->parent()->alpha(), 0);
    EXPECT_LT(notice->_getTitle()->parent()->alpha(), 1) << "fading in";
    EXPECT_FALSE(notice->_getTitle()->parent()->mouseChildren()) << "the game goes on beneath it";
    // One frame has been stepped already, so kShown - 1 more completes the first notice and brings
    // up the second.
    DialogScreen::step(kShown - 1);
    EXPECT_EQ(text(notice->_getTitle()), "Not enough coins: 1000 needed");
    EXPECT_FALSE(notice->_getLine()->visible()) << "a title alone";
    EXPECT_EQ(notice->_getWaiting(), 0u);

    // The composed title again after the filled-in one: a language refresh
    // keeps each field's own kind of text.
    notice->_queue(rank);
    DialogScreen::step(kShown);
    ASSERT_EQ(text(notice->_getTitle()), "Leaderboard updated!");
    DialogScreen::language(Localization::_LNG_SLOVAK);
    // The language goes away and back because a refresh with the wrong kind of text would leave
    // the earlier coins title in the field.
    DialogScreen::language(Localization::_LNG_ENGLISH);
    EXPECT_EQ(text(notice->_getTitle()), "Leaderboard updated!");
    DialogScreen::step(kShown);
    EXPECT_FALSE(notice->_getActivated());
}

}  // namespace
}  // namespace morvi::popUp
