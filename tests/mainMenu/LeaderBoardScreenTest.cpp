/*
 * Drives the leader board screen and its list view through a real profile, with a fixed clock and
 * random source. Board readies the profile, builds the screen and counts its nickname requests;
 * the tests then switch the screen on and off and look at which nodes hang under which parent. The
 * last test uses LeaderBoardView alone, with made-up rows, to check where rows are drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuStage.h"
#include "leaderBoard/LeaderBoardView.h"
#include "leaderBoard/ScreenLeaderBoard.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
#include "support/Joined.h"

namespace morvi::leaderBoard {
namespace {

using mainMenu::test::MenuStage;
using L = localisation::Localization;

// The screen is declared after the profile it is given, so it is destroyed first.
struct Board {
    MenuStage& stage = MenuStage::shared();
    playerProfile::PlayerProfile profile{[] { return 1798761600000.0; }, [] { return 0.5; }};
    std::unique_ptr<ScreenLeaderBoard> screen;
    int requests = 0;
    double clock = 1798761600000.0;

    // The level counter is set before the screen is built. The clock lambda holds this, so a Board
    // must stay where it was made.
    explicit Board(std::int32_t completed) {
        playerProfile::GoldLogic::_init();
        profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        profile._setLevelCompletedCounter(completed);
        screen = std::make_unique<ScreenLeaderBoard>(stage.gui, stage.hub, profile, [this] { return clock; }, [] { return 0.5; });
        screen->SIGNAL_SHOW_NICK_NAME_POP_UP.add([this] { ++requests; });
    }
    // Visible here means hanging directly under the screen's own node, whatever the alpha or
    // visible flag says.
    bool shows(const gstage::GSpriteElementary* node) const { return node->parent() == screen->_getGraphics(); }
    // The banner lies over the list, not under it.
    bool offline() const {
        // Answers by whether the banner has a parent, and on the way checks the drawing order: a
        // higher child index is drawn later, thus on top.
        const gui::GSpriteGUI* banner = screen->_getStatusOffline()._getGraphics();
        const platform::Node* list = screen->_getView()._getGraphics();
        if (!banner->parent()) return false;
        EXPECT_EQ(banner->parent(), list->parent());
        const auto index = [](const platform::Node& node) {
            for (std::size_t i = 0; i < node.parent()->numChildren(); ++i)
                if (node.parent()->getChildAt(i) == &node) return i;
            return std::size_t{0};
        };
        // The parent comparison above does not stop the test when it fails, so this guard keeps
        // index() from following a null parent.
        if (list->parent()) {
            EXPECT_GT(index(*banner), index(*list));
        }
        return true;
    }
    bool banner() const { return shows(screen->_getRequementsInfo()._getGraphics()); }
    bool nickButton() const { return shows(screen->_getChangeNickButton()._getGraphics()); }
};

// The limit is 30 completed levels: 29 keeps the board locked, 30 opens it. Locked, it also stays
// silent about the connection and asks for no name.
TEST(ScreenLeaderBoard, BelowThirtyLevelsOnlyTheProgressBannerShows) {
    Board b(29);
    b.screen->_activate();
    EXPECT_TRUE(b.banner());
    EXPECT_FALSE(b.nickButton());
    EXPECT_FALSE(b.offline()) << "offline but locked";
    EXPECT_EQ(b.requests, 0) << "no nickname request while locked";
    const std::string text = b.screen->_getRequementsInfo()._getText()->_getText().value_or("");
    // The closing tag is part of the search, so the count must end its font run.
    EXPECT_NE(text.find("29/30</font>"), std::string::npos) << text;
    b.screen->_deactivate();

    // One more level and the next showing opens the board.
    b.profile._setLevelCompletedCounter(30);
    // The counter changed while the screen was off, and the same screen object picks it up on this
    // activation.
    b.screen->_activate();
    EXPECT_FALSE(b.banner());
    EXPECT_TRUE(b.nickButton());
    b.screen->_deactivate();
}

// The request count runs 1, 2, 2, 3: two showings without a name, one with a name that adds
// nothing, then a click that asks even though the name is set.
TEST(ScreenLeaderBoard, TheUnlockedBoardAsksForANicknameAndShowsWhenOffline) {
    Board b(30);
    b.screen->_activate();
    EXPECT_TRUE(b.offline()) << "offline until the first report";
    EXPECT_EQ(b.requests, 1);
    b.screen->_setConectionStatus(true);
    EXPECT_FALSE(b.offline());
    b.screen->_setConectionStatus(false);
    EXPECT_TRUE(b.offline());
    b.screen->_deactivate();
    EXPECT_FALSE(b.offline()) << "it leaves with the screen";

    b.screen->_activate();
    EXPECT_EQ(b.requests, 2) << "on every showing until a name is set";
    b.screen->_deactivate();
    b.profile._setPlayerName("Ryba");
    b.screen->_activate();
    EXPECT_EQ(b.requests, 2);
    // The button asks too.
    b.screen->_getChangeNickButton().SIGNAL_CLICK.dispatch(gstage::UserData{});
    EXPECT_EQ(b.requests, 3);
    b.screen->_deactivate();
}

}  // namespace
}  // namespace morvi::leaderBoard

namespace morvi::leaderBoard {
namespace {

// Positions count from 0 and the table holds BOTS + 1 rows, so position BOTS is the last row.
TEST(ScreenLeaderBoard, TheTableIsMadeOrMendedAndFollowsTheNickname) {
    Board b(0);
    EXPECT_EQ(b.screen->_playerCurrenPosition(), LeaderBoardModel::BOTS) << "a new player with no gold fish is last";
    ASSERT_NE(b.profile._getLeaderBoardData(), nullptr) << "the new table is stored";
    b.profile._setPlayerName("Ryba");
    b.screen->_changePlayerNickName("Ryba");
    bool renamed = false;
    // Id and nick must match in the same row, so a rename that hit another row would not pass.
    for (const auto& row : b.screen->_getModel()._getLeaderBoardData())
        renamed = renamed || (row._id == b.profile._getPlayerID() && row._nick == "Ryba");
    EXPECT_TRUE(renamed);

    // A damaged stored table is made anew on the next start.
    b.profile._setLeaderBoardData(platform::Value::map());
    // A second screen over the same profile stands for the next start: it finds the empty map in
    // place of a table and has to build all rows again.
    ScreenLeaderBoard again(b.stage.gui, b.stage.hub, b.profile, [] { return 0.0; }, [] { return 0.5; });
    EXPECT_EQ(again._getModel()._getLeaderBoardData().size(), static_cast<std::size_t>(LeaderBoardModel::BOTS + 1));
    EXPECT_EQ(again._playerCurrenPosition(), LeaderBoardModel::BOTS);
}

}  // namespace
}  // namespace morvi::leaderBoard

namespace morvi::leaderBoard {
namespace {

// Scores fall by one per row from 100, so the rows come already ranked: row 0 has 100, row 60 has
// 40.
std::vector<LeaderPlayersVO> rows(int n) {
    std::vector<LeaderPlayersVO> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)]._id = testsupport::joined("row", i);
        out[static_cast<std::size_t>(i)]._nick = testsupport::joined("N", i);
        out[static_cast<std::size_t>(i)]._score = 100 - i;
    }
    return out;
}

TEST(LeaderBoardView, RowsAreDrawnFromTheTopOrScrolledToThePlayer) {
    MenuStage& stage = MenuStage::shared();
    LeaderBoardView view(stage.hub, stage.gui);
    struct Case {
        int player;
        std::size_t count;
        double firstY;
    };
    // Players 0 to 7 leave the list at the top. From 8 on it shifts so that the player's row lies
    // at 87: for 8 the first row is at 87 - 288 = -201, and -201 + 288 = 87. Player 50 needs a
    // count above 50, or his row would not be among those drawn.
    for (const Case c : {Case{0, 50, 0}, Case{7, 50, 0}, Case{8, 50, 87 - 36 * 8}, Case{50, 61, 87 - 36 * 50}}) {
        view._refresView(c.player, rows(61), c.count);
        ASSERT_EQ(view._getDrawn().size(), c.count) << c.player;
        EXPECT_DOUBLE_EQ(view._getDrawn().front()->y(), c.firstY) << c.player;
        const auto* own = view._getDrawn()[static_cast<std::size_t>(c.player)];
        EXPECT_TRUE(own->_getSelected());
        EXPECT_DOUBLE_EQ(own->y(), c.player > 7 ? 87 : 36.0 * c.player);
        // A neighbour is checked too, row 1 when the player is row 0, so that marking all rows
        // would fail.
        EXPECT_FALSE(view._getDrawn()[c.player == 0 ? 1 : 0]->_getSelected());
    }
    // The top block shows the first three rows and follows a rename.
    EXPECT_EQ(view._getTopMembers()._getMember(1)._getNick()->_getText().value_or(""), "N1");
    // The nick reaches the text field with its angle brackets escaped, so a player's name can't
    // act as markup.
    view._changeNickName("row1", "<i>Ryba");
    EXPECT_EQ(view._getTopMembers()._getMember(1)._getNick()->_getText().value_or(""), "&lt;i&gt;Ryba");
    // A count beyond the table is cut.
    view._refresView(0, rows(3), 50);
    EXPECT_EQ(view._getDrawn().size(), 3u);
}

}  // namespace
}  // namespace morvi::leaderBoard
