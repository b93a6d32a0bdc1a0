// Combos and the level score: the score table, which bursts count, and the
// three events that close a combo.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishRelease4TimeBombVO.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {
namespace {

using Events = std::vector<std::string>;
using test::levelXml;
using test::Play;

std::string number(double value) { return std::to_string(static_cast<long long>(value)); }

// The calculator's signals as short text.
class ScoreLog {
public:
    explicit ScoreLog(ScoreCalculator& score) {
        score.SIGNAL_START_COMBO.add([this] { m_events.push_back("start"); });
        score.SIGNAL_END_COMBO.add([this] { m_events.push_back("end"); });
        score.SIGNAL_PREVIEW_SCORE_FROM_FISHIES.add([this](double value, std::int32_t length) {
            m_events.push_back("fishies:" + number(value) + "/" + std::to_string(length));
        });
        score.SIGNAL_PREVIEW_SCORE_FROM_COMBO.add([this](double value, std::int32_t length) {
            m_events.push_back("combo:" + number(value) + "/" + std::to_string(length));
        });
        score.SIGNAL_TOTAL_SCORE.add([this](double value) { m_events.push_back("total:" + number(value)); });
    }
    Events take() { return std::exchange(m_events, {}); }

private:
    Events m_events;
};

// A level in an engine whose super weapons are in place, with a calculator on it.
struct Scored {
    explicit Scored(const std::string& xml) : play(xml) {
        SuperWeaponManagers::_installIn(play.engine);
        score = std::make_unique<ScoreCalculator>(play.engine);
        log = std::make_unique<ScoreLog>(*score);
    }
    // The kind-0 manager signals a counted burst of a record that is not on the grid.
    void fakeBurst() {
        play.engine._getManagerEntity(0)->SIGNAL_ENTITY_DESTROY_IN_ENGINE.dispatch(
            std::make_shared<FishCrossVO>(0, 0, 0), true, true);
    }
    Play play;
    std::unique_ptr<ScoreCalculator> score;
    std::unique_ptr<ScoreLog> log;
};

TEST(ScoreCalculatorTest, ComboTable) {
    const struct {
        std::int32_t length;
        double score;
    } rows[] = {{1, 8}, {2, 24}, {3, 41}, {4, 59}, {5, 78}, {10, 188}, {35, 1113}, {36, 1163}, {37, 0}, {1000, 0}};
    for (const auto& row : rows) EXPECT_EQ(ScoreCalculator::_scoreComboFunction(row.length), row.score) << row.length;
    for (std::int32_t refused : {0, -1, -36}) {
        try {
            ScoreCalculator::_scoreComboFunction(refused);
            ADD_FAILURE() << refused << " was scored";
        } catch (const platform::IllegalOperationError& error) {
            EXPECT_STREQ(error.what(), "count nemoze byt mensi ako 0");
        }
    }
}

TEST(ScoreCalculatorTest, ChainOfTwoClosesWhenTheLastFishGoesWhileShotsStillFly) {
    test::ShotSpeed speed(12);
    Scored s(levelXml(6, 6, R"(<settings id="0" gridX="1" gridY="2" lifes="1"/><settings id="0" gridX="4" gridY="2" lifes="1"/>)"));
    std::size_t shotsAtClose = 0;
    s.score->SIGNAL_END_COMBO.add([&] { shotsAtClose = s.play.count(3); });

    s.play.tap(1, 2, 0);
    EXPECT_EQ(s.log->take(), (Events{"start", "fishies:0/1", "combo:8/1"}));
    s.play.frames(36);  // the east shot reaches the second fish
    EXPECT_EQ(s.log->take(), (Events{"fishies:8/2", "combo:24/2", "total:24", "end"}));
    EXPECT_GT(shotsAtClose, 0u);
    EXPECT_GT(s.play.runUntilIdle(), 0);
    EXPECT_TRUE(s.log->take().empty());
    EXPECT_EQ(s.score->_getTotalScore(), 24);
}

TEST(ScoreCalculatorTest, OnlyCrossFishAndMinesCount) {
    test::ShotSpeed speed(12);
    // A directed fish, a bomb and a laser, each alone on its row and column.
    Scored s(levelXml(6, 6,
                      R"(<settings id="2" gridX="0" gridY="0" lifes="1" move="6"/>)"
                      R"(<settings id="5" gridX="2" gridY="2" lifes="1"/>)"
                      R"(<settings id="7" gridX="4" gridY="4" lifes="1"/>)"));
    for (auto [x, y, kind] : {std::array{0, 0, 2}, std::array{2, 2, 5}, std::array{4, 4, 7}}) {
        s.play.tap(x, y, kind);
        s.play.runUntilIdle();
    }
    EXPECT_EQ(s.play.total(), 0u);
    EXPECT_TRUE(s.log->take().empty());
    EXPECT_EQ(s.score->_getTotalScore(), 0);
}

TEST(ScoreCalculatorTest, ATimeBombKeepsTheComboOpenUntilATapOnAFishWithMoreThanOneLife) {
    test::ShotSpeed speed(12);
    // Nothing lies on the lines of the fish at (0,5).
    Scored s(levelXml(6, 6,
                      R"(<settings id="0" gridX="0" gridY="5" lifes="1"/>)"
                      R"(<settings id="0" gridX="3" gridY="1" lifes="1"/>)"
                      R"(<settings id="0" gridX="4" gridY="3" lifes="2" freeze="true"/>)"));
    s.play.engine._createEntity(std::make_shared<FishRelease4TimeBombVO>(100000, 2, 3));
    std::int32_t lifesAtClose = -1;
    const SettingsPtr iced = s.play.at(4, 3, 0);
    s.score->SIGNAL_END_COMBO.add([&] { lifesAtClose = dynamic_cast<FishLifesVO&>(*iced)._lifes; });

    s.play.tap(0, 5, 0);
    EXPECT_GT(s.play.runUntilIdle(), 0);
    EXPECT_EQ(s.log->take(), (Events{"start", "fishies:0/1", "combo:8/1"}));  // the move end left it open
    // A tap on a fish with one life leaves it open; its burst lengthens it.
    s.play.tap(3, 1, 0);
    EXPECT_EQ(s.log->take(), (Events{"fishies:8/2", "combo:24/2"}));
    EXPECT_GT(s.play.runUntilIdle(), 0);
    // Two lives close it, ice or not, before the tap acts.
    s.play.tap(4, 3, 0);
    EXPECT_EQ(s.log->take(), (Events{"total:24", "end"}));
    EXPECT_EQ(lifesAtClose, 2);
    EXPECT_EQ(s.score->_getTotalScore(), 24);
}

TEST(ScoreCalculatorTest, LongCombosScoreNothingPastThirtySix) {
    Scored s(levelXml(6, 6, ""));
    for (int i = 0; i < 36; ++i) s.fakeBurst();
    s.log->take();
    s.fakeBurst();
    // The preview falls back to the level score (0) at the 37th burst.
    EXPECT_EQ(s.log->take(), (Events{"fishies:1163/37", "combo:0/37"}));
    s.play.engine.SIGNAL_CHANGE_CALCULATING_STATUS.dispatch(false);
    EXPECT_EQ(s.log->take(), (Events{"total:0", "end"}));
    EXPECT_EQ(s.score->_getTotalScore(), 0);
}

TEST(ScoreCalculatorTest, ResetAndListeningOff) {
    Scored s(levelXml(6, 6, R"(<settings id="0" gridX="1" gridY="1" lifes="1"/>)"));
    s.fakeBurst();
    s.fakeBurst();
    s.log->take();
    s.score->_reset();
    EXPECT_TRUE(s.log->take().empty());
    EXPECT_EQ(s.score->_getTotalScore(), 0);
    // Closed silently: a move end sends nothing, a new burst opens a new combo.
    s.play.engine.SIGNAL_CHANGE_CALCULATING_STATUS.dispatch(false);
    EXPECT_TRUE(s.log->take().empty());

    s.score->_dispatchActivate(false);
    s.score->_dispatchActivate(false);  // no change
    s.fakeBurst();
    EXPECT_TRUE(s.log->take().empty());
    s.score->_dispatchActivate(true);
    s.score->_dispatchActivate(true);  // subscribed once only
    s.fakeBurst();
    EXPECT_EQ(s.log->take(), (Events{"start", "fishies:0/1", "combo:8/1"}));
    // A burst without addToCombo never counts.
    s.play.engine._getManagerEntity(1)->SIGNAL_ENTITY_DESTROY_IN_ENGINE.dispatch(
        std::make_shared<FishLifesVO>(1, 0, 0, 0), false, true);
    EXPECT_TRUE(s.log->take().empty());
    // The removal of the grid's last fish closes it.
    s.play.engine._removeEntity(s.play.at(1, 1, 0));
    EXPECT_EQ(s.log->take(), (Events{"total:8", "end"}));
}

}  // namespace
}  // namespace morvi::engine
