// The offline leaderboard: a new table's scores, the refresh rule's cases,
// the twelve-hour periods and the check of a stored table.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "leaderBoard/LeaderBoardFunctions.h"
#include "leaderBoard/LeaderBoardModel.h"
#include "leaderBoard/LeaderBoardRefreshModel.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::leaderBoard {
namespace {

using platform::Value;

// Draws handed out in order; 0 once they run out.
struct Draws {
    std::deque<double> next;
    double operator()() {
        if (next.empty()) return 0;
        const double r = next.front();
        next.pop_front();
        return r;
    }
};

std::vector<std::int32_t> scores(const LeaderBoardModel& model) {
    std::vector<std::int32_t> out;
    for (const auto& row : model._getLeaderBoardData()) out.push_back(row._score);
    return out;
}

std::int32_t storedScore(LeaderBoardModel& model, const std::string& id) {
    return static_cast<std::int32_t>(std::as_const(*model._getTable())["table"][id]["_score"].asNumber(-1));
}

// A model over a table of the given scores, in row order: the player's row is "me" at index `player`.
LeaderBoardModel tableOf(const std::vector<std::int32_t>& rows, std::size_t player, std::function<double()> random,
                         std::int32_t maxScore = 330) {
    LeaderBoardModel model(maxScore, std::move(random));
    model._createTable("me", "", 0, static_cast<std::int32_t>(rows.size() - 1));
    std::size_t bot = 0;
    Value& table = (*model._getTable())["table"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string id = i == player ? "me" : "playerID" + std::to_string(bot++);
        table[id]["_score"] = rows[i];
    }
    model._load(model._getTable());
    return model;
}

TEST(LeaderBoardModel, ANewTableRanksTheGeneratedPlayersFromSixtyDownToFour) {
    LeaderBoardModel model(330, [] { return 0.5; });
    model._createTable("playerDefaultId", "", 0, 60);
    std::vector<std::int32_t> expected = {60, 57, 55, 53, 51, 49, 47, 45, 43, 41, 39, 37};
    for (int s = 36; s >= 5; --s) expected.push_back(s);
    expected.insert(expected.end(), 16, 4);
    expected.push_back(0);  // the new player
    EXPECT_EQ(scores(model), expected);
    EXPECT_EQ(model._getPlayerPosition(), 60);
    // Every generated player has a name of its own, and the pool lost them.
    std::set<std::string> names;
    for (const auto& row : model._getLeaderBoardData())
        if (row._id != "playerDefaultId") names.insert(row._nick);
    EXPECT_EQ(names.size(), 60u);
    EXPECT_EQ(model.poolSize(), 676u - 60u);
    EXPECT_TRUE(LeaderBoardModel::_isSound(*model._getTable(), 330));

    // The refresh after creation changes no score from the last row.
    model._refreshData(0);
    EXPECT_EQ(scores(model), expected);

    LeaderBoardModel thirty(330, [] { return 0.5; });
    thirty._createTable("playerDefaultId", "Quillo", 30, 60);
    EXPECT_GE(thirty._getPlayerPosition(), 18);
    EXPECT_LE(thirty._getPlayerPosition(), 19);
}

TEST(LeaderBoardModel, TheNamePoolHoldsMadeUpNicknamesOfTheRightShape) {
    LeaderBoardModel model(330, [] { return 0.0; });
    std::vector<std::string> names;
    model._createTable("me", "", 0, 676);
    for (const auto& row : model._getLeaderBoardData())
        if (row._id != "me") names.push_back(row._nick);
    ASSERT_EQ(names.size(), 676u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 676u);
    std::size_t blanks = 0, marks = 0;
    for (const std::string& n : names) {
        EXPECT_GE(n.size(), 3u) << n;
        EXPECT_LE(n.size(), 17u) << n;
        blanks += n.find(' ') != std::string::npos;
        marks += n.find_first_of("-'") != std::string::npos;
    }
    EXPECT_EQ(blanks, 39u);
    EXPECT_NEAR(static_cast<double>(marks) / 676, 0.4, 0.05);
    EXPECT_EQ(model.poolSize(), 0u);
}

TEST(LeaderBoardModel, TheMultiplierFollowsTheRowsBand) {
    const struct {
        std::int32_t row;
        double draw, multiplier;
    } cases[] = {{0, 0.0, 1},   {10, 0.95, 2}, {11, 0.25, 0},  {20, 0.75, 3}, {21, 0.0, 3},
                 {31, 0.0, 4},  {40, 0.95, 1}, {41, 0.45, 3}, {50, 0.0, 4},  {51, 0.0, 1}, {-1, 0.0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LeaderBoardFunctions::_getMultiply(c.row, [&] { return c.draw; }), c.multiplier) << c.row;
}

TEST(LeaderBoardModel, ARefreshGrowsTheRowsByEffortJumpAndMultiplier) {
    // Draw 0 picks each band's first entry: 1 for rows 0 to 20, 3 for 21 to 30.
    {
        // The player below the top 40 changes nothing.
        std::vector<std::int32_t> rows(41, 100);
        rows.back() = 0;
        LeaderBoardModel model = tableOf(rows, 40, [] { return 0.0; });
        const auto before = scores(model);
        model._refreshData(50);
        EXPECT_EQ(scores(model), before);
    }
    {
        // At index 39 it runs: every bot gains 2.5 cut, whatever the player gained.
        std::vector<std::int32_t> rows(40, 100);
        rows.back() = 0;
        LeaderBoardModel model = tableOf(rows, 39, [] { return 0.0; });
        model._refreshData(0);
        EXPECT_EQ(storedScore(model, "playerID0"), 102);
        EXPECT_EQ(storedScore(model, "me"), 0);
    }
    {
        // A leader 12 ahead makes every row jump by 2: 100 x 0.03 x (25 / 25) + 2.5 + 2 = 7.5.
        LeaderBoardModel model = tableOf({100, 88, 50}, 0, [] { return 0.0; });
        model._refreshData(25);
        // Bots end at 88 + (2.64 + 2.5 + 2) = 95 and 50 + (1.5 + 2.5 + 2) = 56, then the top-4 boost of 2.
        EXPECT_EQ(storedScore(model, "playerID0"), 95 + 2);
        EXPECT_EQ(storedScore(model, "playerID1"), 56 + 2);
        EXPECT_EQ(storedScore(model, "me"), 100);
        EXPECT_NE(model._getLeaderBoardData().front()._msg.find("=============="), std::string::npos);
    }
    {
        // A player in second place gives no jump; a 0 multiplier gains nothing.
        std::vector<std::int32_t> rows(13, 10);
        rows[0] = 200;
        rows[1] = 150;
        LeaderBoardModel model = tableOf(rows, 1, [] { return 0.25; });  // rows 11 to 20 draw _stop
        model._refreshData(0);
        const auto& table = model._getLeaderBoardData();
        EXPECT_EQ(table.back()._score, 12);  // row 12: multiplier 0, only the top-4 boost of 2
    }
}

TEST(LeaderBoardModel, TheCeilingAndTheSlowZoneHoldTheBotsBelowTheMaximum) {
    {
        // Ten bots at 298 would reach 300: they gain nothing, and the rest of the rows are left as they were.
        std::vector<std::int32_t> rows(10, 298);
        rows.push_back(100);
        rows.push_back(0);
        LeaderBoardModel model = tableOf(rows, 11, [] { return 0.0; });
        model._refreshData(0);
        EXPECT_EQ(scores(model), rows);
    }
    {
        // A bot at 279 whose growth ends in the slow zone gains 0 to 2: draws 0 (multiplier), then 0.9 (x 3 = 2).
        Draws draws;
        LeaderBoardModel model = tableOf({279, 10, 10, 10, 0}, 4, std::ref(draws));
        draws.next = {0.0, 0.9};  // after the names were drawn
        model._refreshData(0);
        EXPECT_EQ(storedScore(model, "playerID0"), 281);
    }
    {
        // The top-4 boost may reach the ceiling exactly, never pass it.
        Draws draws;
        LeaderBoardModel model = tableOf({400, 299, 297}, 0, std::ref(draws), 330);
        draws.next = {0.0, 0.0, 0.0, 0.0, 0.0, 0.9};
        model._refreshData(0);
        EXPECT_EQ(storedScore(model, "playerID0"), 299);  // 299 + 2 > 300
        EXPECT_EQ(storedScore(model, "playerID1"), 300);  // 297 + 3 reaches it exactly
    }
}

TEST(LeaderBoardRefreshModel, OneRefreshPerWholeTwelveHoursAndAtMostFour) {
    constexpr double HOUR = 3600000;
    double now = 1798761600000.0;
    playerProfile::PlayerProfile profile([&now] { return now; }, [] { return 0.5; });
    profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    struct Counting : ILeaderBoardModel {
        std::vector<std::int32_t> gains;
        void _createTable(const std::string&, const std::string&, std::int32_t, std::int32_t) override {}
        void _load(Value*) override {}
        Value* _getTable() override { return nullptr; }
        void _setPlayerScore(std::int32_t) override {}
        void _refreshData(std::int32_t gain) override { gains.push_back(gain); }
    } model;
    LeaderBoardRefreshModel refresh(model, profile, [&now] { return now; });

    profile._setWorldGlobalGoldFishies(7);
    refresh._refresh();  // the first call only starts the clock
    EXPECT_TRUE(model.gains.empty());
    EXPECT_EQ(profile._getPlayerLastSessionRefreshTableDate(), now);

    const double started = now;
    now += 11 * HOUR + 59 * 60000;
    refresh._refresh();
    EXPECT_TRUE(model.gains.empty());
    EXPECT_EQ(profile._getPlayerLastSessionRefreshTableDate(), started);

    now = started + 12 * HOUR;
    refresh._refresh();
    EXPECT_EQ(model.gains, (std::vector<std::int32_t>{7}));  // all gold fish so far

    profile._setWorldGlobalGoldFishies(10);
    now += 60 * HOUR;
    refresh._refresh();
    EXPECT_EQ(model.gains, (std::vector<std::int32_t>{7, 3, 0, 0, 0}));
    EXPECT_EQ(profile._getPlayerLastSessionRefreshTableDate(), now);

    // A clock set back does nothing.
    now -= 48 * HOUR;
    refresh._refresh();
    EXPECT_EQ(model.gains.size(), 5u);
}

TEST(LeaderBoardModel, AStoredTableIsCheckedBeforeUse) {
    LeaderBoardModel model(330, [] { return 0.5; });
    model._createTable("playerDefaultId", "Quillo", 12, 60);
    const Value good = *model._getTable();
    ASSERT_TRUE(LeaderBoardModel::_isSound(good, 330));
    const struct {
        const char* name;
        std::function<void(Value&)> damage;
    } cases[] = {
        {"no player row", [](Value& t) { t["table"].erase("playerDefaultId"); }},
        {"a generated row missing", [](Value& t) { t["table"].erase("playerID59"); }},
        {"a score that is text", [](Value& t) { t["table"]["playerID3"]["_score"] = "12"; }},
        {"a negative score", [](Value& t) { t["table"]["playerID3"]["_score"] = -5; }},
        {"a score above the maximum", [](Value& t) { t["table"]["playerID3"]["_score"] = 331; }},
        {"a nick that is a list", [](Value& t) { t["table"]["playerDefaultId"]["_nick"] = Value::list(); }},
        {"a row under another id", [](Value& t) { t["table"]["playerID4"]["_id"] = "playerID5"; }},
        {"no table", [](Value& t) { t.erase("table"); }},
        {"no player id", [](Value& t) { t["playerID"] = 3; }},
    };
    for (const auto& c : cases) {
        Value damaged = good;
        c.damage(damaged);
        EXPECT_FALSE(LeaderBoardModel::_isSound(damaged, 330)) << c.name;
    }
    EXPECT_FALSE(LeaderBoardModel::_isSound(Value("table"), 330));
}

}  // namespace
}  // namespace morvi::leaderBoard
