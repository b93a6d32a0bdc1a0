/*
 * Pins the spelling of the stored status and rank words and checks which of them the level and
 * world predicates accept. Matching is exact, so a change of case or a trailing space makes a word
 * unknown.
 */
#include "foundation/ProgressStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace morvi::foundation {
namespace {

// The words are what stored profiles hold: a change of spelling would lose
// every player's progress, "COMMING_SOON" included.
TEST(ProgressStatus, StoredWordsAndWhichRecordsTakeThem) {
    struct Case {
        std::string word;
        bool level;
        bool world;
    };
    // COMING_SOON holds for worlds but not for levels. The literal spelled with a single M is
    // refused by both, since the constant's own text has two.
    const Case cases[] = {
        {ProgressStatus::LOCKED, true, true},          {ProgressStatus::READY_TO_BUY, true, true},
        {ProgressStatus::READY_TO_PLAY, true, true},   {ProgressStatus::COMPLETED, true, true},
        {ProgressStatus::COMING_SOON, false, true},    {"COMING_SOON", false, false},
        {"locked", false, false},                      {"null", false, false},
        {"", false, false},                            {"LOCKED ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressStatus::_isLevelStatus(c.word), c.level) << c.word;
        EXPECT_EQ(ProgressStatus::_isWorldStatus(c.word), c.world) << c.word;
    }
    // Joining the five constants checks their spellings in one comparison, independently of the
    // predicates above.
    EXPECT_EQ(ProgressStatus::LOCKED + ProgressStatus::READY_TO_BUY + ProgressStatus::READY_TO_PLAY +
                  ProgressStatus::COMPLETED + ProgressStatus::COMING_SOON,
              "LOCKEDREADY_TO_BUYREADY_TO_PLAYCOMPLETEDCOMMING_SOON");
}

TEST(ProgressStatus, LevelRanksAreTheStoredWordsOnly) {
    for (const char* rank : {"none", "ach1", "ach2", "ach3", "ach4"}) EXPECT_TRUE(ProgressStatus::_isRank(rank)) << rank;
    for (const char* word : {"", "ach0", "ach5", "ACH1", "None", "ach1 "}) EXPECT_FALSE(ProgressStatus::_isRank(word)) << word;
}

}  // namespace
}  // namespace morvi::foundation
