// The rank message after a level as the game runs it: told only once the
// leaderboard is open and the player has climbed, at most once in three
// minutes; on the dialogs' test screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controller/LeaderBoardController.h"
#include "DialogPictures.h"

namespace morvi::controller {
namespace {

using popUp::test::DialogScreen;

// Made anew by its test and not kept for the run, so the remembered rank starts empty. The board
// is built from the profile, the key list and the notice, and is declared last so that it is
// destroyed before them.
struct Board {
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    popUp::PopUpBackKeyList backKeys;
    std::unique_ptr<popUp::PopUpNotice> notice;
    std::unique_ptr<LeaderBoardController> board;

    Board() {
        // The pictures and fonts must stand before the notice and the board are made, which is why
        // those are built in the body and not as plain members.
        test::screenFonts();
        profile = std::make_unique<playerProfile::PlayerProfile>([] { return DialogScreen::rt().wallClock(); },
                                                                  [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        DialogScreen& s = DialogScreen::get();
        notice = std::make_unique<popUp::PopUpNotice>(*s.gui, *s.hub);
        board = std::make_unique<LeaderBoardController>(
            *s.gui, *s.hub, platform::NativeTextInput::Services{*s.runtime, s.engine, s.renderer->textures()},
            *profile, backKeys, *notice);
    }
};

TEST(LeaderBoardController, ABetterRankIsToldOnceTheBoardIsOpenAndNotTwiceInThreeMinutes) {
    ASSERT_TRUE(DialogScreen::loaded());
    Board b;
    const struct {
        const char* what;
        std::int32_t completed, position;
        std::int64_t laterMs;
        bool told;
    } table[] = {
        {"the first result only takes the rank", 30, 20, 0, false},
        {"climbed, the board still locked", 29, 12, 0, false},
        {"climbed to place 10", 30, 9, 0, true},
        {"the same place", 30, 9, 0, false},
        {"fallen back", 30, 11, 0, false},
        {"climbed within three minutes of the last message", 30, 7, 100000, false},
        {"climbed three minutes after it", 30, 5, 80000, true},
    };
    // The rows build on each other. Positions count from 0, so 9 is told as place 10. The silent
    // climb does not restart the wait: 100000 + 80000 = 180000 ms, three minutes after the last
    // message.
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        b.profile->_setLevelCompletedCounter(row.completed);
        DialogScreen::rt().advanceTime(row.laterMs);
        // A message may be showing or still waiting, so both are counted.
        const std::size_t before = b.notice->_getWaiting() + (b.notice->_getActivated() ? 1 : 0);
        b.board->_levelCompleted(row.position);
        const std::size_t after = b.notice->_getWaiting() + (b.notice->_getActivated() ? 1 : 0);
        EXPECT_EQ(after - before, row.told ? 1u : 0u);
        if (!row.told) continue;
        EXPECT_EQ(b.notice->_getLine()->_getText().value_or(""),
                  localisation::Localization::_getLocalization(LeaderBoardController::RANK_TEXT) +
                      std::to_string(row.position + 1));
        // Lets the message finish, with two steps to spare, so the next row starts with none
        // showing.
        DialogScreen::step(popUp::PopUpNotice::SHOWN_FRAMES + 2 * popUp::PopUpNotice::FADE_FRAMES + 2);
        EXPECT_FALSE(b.notice->_getActivated());
    }
}

}  // namespace
}  // namespace morvi::controller
