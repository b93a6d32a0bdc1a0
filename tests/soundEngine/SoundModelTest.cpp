/*
 * Checks the gate that lets an id through again once 120 ms have passed, using a clock set by hand
 * and no sound database. Requests go through a static function that reaches the current model, so
 * the Model helper reads the played count before and after to tell whether one got through.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "soundEngine/SoundModel.h"

using morvi::soundEngine::SoundModel;

namespace {

struct Model {
    std::int64_t now = 0;
    // The clock reads now through this object's address, so a Model has to stay where it was
    // built.
    SoundModel model{[this] { return now; }};
    Model() { model._init(); }
    // Asks for the id at that time; whether it got through.
    bool play(std::int64_t at, std::int32_t id) {
        now = at;
        const auto before = model._getPlayedCount();
        SoundModel::_playSoundFromFactoryID(id);
        return model._getPlayedCount() > before;
    }
};

}  // namespace

TEST(SoundModel, ModeTexts) {
    EXPECT_EQ(SoundModel::MODE_MUTE, "mute");
    EXPECT_EQ(SoundModel::MODE_SOUND, "sound");
    EXPECT_EQ(SoundModel::MODE_SOUND_MUSIC, "soundAndMusic");
}

TEST(SoundModel, GateOfOneIdDropsRepeatsWithin120Ms) {
    struct Case {
        std::int64_t second;
        bool plays;
    };
    for (const Case c : {Case{0, false}, Case{119, false}, Case{120, true}, Case{500, true}}) {
        SCOPED_TRACE(c.second);
        Model m;
        EXPECT_TRUE(m.play(1000, 21));
        EXPECT_EQ(m.play(1000 + c.second, 21), c.plays);
        // A dropped repeat leaves the last played id as it was.
        EXPECT_EQ(m.model._getLastPlayedID(), 21);
    }
}

TEST(SoundModel, GateIsKeptPerId) {
    Model m;
    EXPECT_TRUE(m.play(0, 21));
    EXPECT_TRUE(m.play(10, 22));
    EXPECT_EQ(m.model._getLastPlayedID(), 22);
    EXPECT_FALSE(m.play(100, 21));
    EXPECT_EQ(m.model._getLastPlayedID(), 22);
    // Id 21 was last let through at 0, so 129 ms have passed. Id 22 was let through at 10, which
    // makes 119, one too few.
    EXPECT_TRUE(m.play(129, 21));
    EXPECT_FALSE(m.play(129, 22));
}

TEST(SoundModel, DroppedRequestDoesNotRestartTheGate) {
    Model m;
    EXPECT_TRUE(m.play(0, 21));
    EXPECT_FALSE(m.play(100, 21));
    // 120 ms after the one passed on, though only 20 after the dropped one.
    EXPECT_TRUE(m.play(120, 21));
    EXPECT_EQ(m.model._getPlayedCount(), 2);
}

TEST(SoundModel, WithoutAnInstanceNothingIsRecorded) {
    {
        Model m;
        EXPECT_TRUE(m.play(0, 21));
    }
    // The inner model has gone out of scope, so there is no current one and the static call must
    // do nothing.
    EXPECT_EQ(SoundModel::_getInstance(), nullptr);
    SoundModel::_playSoundFromFactoryID(21);
    // A new model on a new clock starts with open gates.
    Model fresh;
    EXPECT_TRUE(fresh.play(0, 21));
}
