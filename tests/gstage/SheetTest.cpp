/*
 * Checks frame sheets that a SheetManager hands out, steps once per pass and takes back for reuse.
 * SheetBench owns the textures, the manager and a log, and turns a run of passes into a string
 * that the tests compare. The cases cover plain playback, stopping and jumping, the pace, and
 * playback by loop definitions. They also cover what happens to a sheet, and to the others in the
 * list, when it is given back, even from inside its own end callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "gstage/BasicSheet.h"
#include "gstage/SheetManager.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/TextureRegistry.h"

namespace morvi::gstage {
namespace {

// Frames "0" to "n-1"; a pass writes the frame the sprite shows, "." for
// none, and "E" when the end callback ran in it.
struct SheetBench {
    platform::TextureRegistry registry;
    BasicSheet::FrameList frames;
    SheetManager manager{nullptr};
    std::string log;

    // With n = 0 the frame list stays empty, which is a case of its own below.
    explicit SheetBench(int n = 3) {
        for (int i = 0; i < n; ++i) frames.push_back(registry.createTexture(std::to_string(i), test::solid(2, 2)));
    }
    std::string shown(BasicSheet& s) const {
        const auto& t = s._node()->_getGTexture();
        return t ? t->id() : ".";
    }
    BasicSheet* take(bool autoUpdate = true) {
        BasicSheet* s = manager._getObject(2, frames, autoUpdate);
        // The callback holds a pointer to the bench, so the bench has to stay in place while the
        // sheet can still end.
        s->_setCallBackOnEnd([this] { log += "E"; });
        return s;
    }
    // Passes of the manager, each writing what s shows after it.
    std::string passes(BasicSheet& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            // Cleared for each pass, so that an "E" stands with the pass it came from. "E2" means
            // the callback ran while frame 2 was still showing.
            log.clear();
            manager._update();
            out += log + shown(s) + " ";
        }
        return out;
    }
};

TEST(Sheet, StepsOneFramePerPassAndCallsBackOnThePassAfterTheLast) {
    struct Case {
        const char* what;
        int frames;
        int repeat;
        int passes;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"three frames", 3, 0, 5, "0 1 2 E2 2 "},
        {"repeat 1 plays them twice", 3, 1, 8, "0 1 2 0 1 2 E2 2 "},
        {"no frames: the first pass ends it", 0, 0, 2, "E. . "},
    };
    for (const Case& c : cases) {
        SheetBench b(c.frames);
        BasicSheet* s = b.take();
        EXPECT_EQ(s->_lengthFrame(), c.frames);
        EXPECT_EQ(s->_layerIndex(), 2);
        // Counts the extra rounds: three frames with repeat 1 take six passes, and the callback
        // comes on the seventh.
        s->_repeat(c.repeat);
        EXPECT_EQ(b.passes(*s, c.passes), c.expected) << c.what;
        EXPECT_TRUE(s->completed()) << c.what;
    }
}

TEST(Sheet, TheEndCallbackGetsItsUserDataOrNoArguments) {
    SheetBench b(1);
    std::vector<int> got;
    int plain = 0;
    BasicSheet* with = b.manager._getObject(2, b.frames);
    with->_setCallBackOnEnd<int>([&](int v) { got.push_back(v); }, 7);
    BasicSheet* without = b.manager._getObject(2, b.frames);
    without->_setCallBackOnEnd([&] { ++plain; });
    EXPECT_EQ(with->_userData().as<int>(), 7);
    EXPECT_FALSE(without->_userData().has());
    b.manager._update();
    // One frame needs two passes: the first shows it, the second ends the sheet.
    b.manager._update();
    EXPECT_EQ(got, std::vector<int>{7});
    EXPECT_EQ(plain, 1);
}

TEST(Sheet, StopPlayAndPlayFromTheEndCallback) {
    SheetBench b(3);
    BasicSheet* s = b.take();
    EXPECT_EQ(b.passes(*s, 2), "0 1 ");
    s->_stop();
    EXPECT_EQ(b.passes(*s, 3), "1 1 1 ");
    // After a stop, play goes on with the next frame and does not start over.
    s->_play();
    EXPECT_EQ(b.passes(*s, 1), "2 ");

    SheetBench again(2);
    BasicSheet* looped = again.manager._getObject(2, again.frames);
    looped->_setCallBackOnEnd([&] {
        again.log += "E";
        // On a sheet that has ended, play starts from the beginning. The ending pass still shows
        // frame 1, and frame 0 comes on the next.
        looped->_play();
    });
    EXPECT_EQ(again.passes(*looped, 5), "0 1 E1 0 1 ");
}

TEST(Sheet, GotoAndPlayShowsAtOnceAndGoesOnFromThere) {
    SheetBench b(4);
    BasicSheet* s = b.take();
    b.passes(*s, 1);
    s->_gotoAndPlay(2);
    EXPECT_EQ(b.shown(*s), "2");
    EXPECT_EQ(s->_getCurrentFrame(), 2);
    // The frame jumped to is on screen at once and is shown again by the next pass, so the jump
    // costs no frame.
    EXPECT_EQ(b.passes(*s, 3), "2 3 E3 ");
    s->_gotoAndStop(1);
    // Jumping back from the end clears the completed state.
    EXPECT_FALSE(s->completed());
    EXPECT_EQ(b.passes(*s, 2), "1 1 ");
    EXPECT_THROW(s->_gotoAndPlay(4), platform::IllegalOperationError);
}

TEST(Sheet, UpdateEveryCountsPassesFromTheSheetsFirstPass) {
    SheetBench b(5);
    BasicSheet* s = b.take();
    s->_updateEvery = 2;
    // Steps fall on passes 1, 3 and 5, so each frame stays for two passes.
    EXPECT_EQ(b.passes(*s, 6), "0 0 1 1 2 2 ");
    // Zero holds the sheet on its frame.
    s->_updateEvery = 0;
    EXPECT_EQ(b.passes(*s, 3), "2 2 2 ");
}

TEST(Sheet, ASheetGivenBackInItsEndCallbackEndsThatPass) {
    SheetBench b(2);
    std::string ends;
    BasicSheet* older = b.manager._getObject(2, b.frames);
    BasicSheet* newer = b.manager._getObject(2, b.frames);
    int pass = 0;
    std::string olderLast;
    older->_setCallBackOnEnd([&] {
        ends += "older@" + std::to_string(pass) + " ";
        // Read before the sheet is given back, because that clears the texture of its node.
        olderLast = b.shown(*older);
        b.manager._setObject(older);
    });
    newer->_setCallBackOnEnd([&] {
        ends += "newer@" + std::to_string(pass) + " ";
        b.manager._setObject(newer);
    });
    // Both sheets would be due on pass 3. The newer one is stepped first, and giving it back ends
    // the pass before the older one has its turn.
    for (pass = 1; pass <= 4; ++pass) b.manager._update();
    // N = 2: the newer one on pass 3, the older one a pass later, its last
    // frame on screen one frame longer.
    EXPECT_EQ(ends, "newer@3 older@4 ");
    EXPECT_EQ(olderLast, "1");
}

TEST(Sheet, ASheetWithoutAutoUpdateStepsOnlyWhenItsHolderSaysSo) {
    SheetBench b(3);
    BasicSheet* s = b.take(false);
    BasicSheet* listed = b.take(true);
    EXPECT_EQ(b.passes(*s, 2), ". . ");
    s->_update();
    EXPECT_EQ(b.shown(*s), "0");
    b.manager._setObject(s);  // not in the list: the listed one keeps running
    // The two passes above brought the listed sheet to frame 1, so 2 shows that it lost no step.
    EXPECT_EQ(b.passes(*listed, 1), "2 ");
}

TEST(Sheet, GivenBackItIsResetButKeepsItsPaceAndLastShownFrame) {
    SheetBench b(3);
    BasicSheet* s = b.take();
    s->_updateEvery = 3;
    s->_repeat(4);
    s->_setLoops({Loop{0, 1, 0, -1}});
    b.manager._update();
    b.manager._setObject(s);
    EXPECT_EQ(s->_lengthFrame(), 0);
    EXPECT_FALSE(s->_node()->_getGTexture());
    EXPECT_EQ(s->_updateEvery, 3);
    EXPECT_EQ(s->_getCurrentFrame(), 0);
    EXPECT_EQ(s->position(), 0);
    EXPECT_FALSE(s->completed() || s->paused());

    // The stack hands the same sheet out again, its end callback gone.
    BasicSheet* again = b.manager._getObject(1, b.frames);
    EXPECT_EQ(again, s);
    EXPECT_EQ(again->_layerIndex(), 1);
    // The pace survives the return, so whoever takes a sheet has to set it. Left at 3, each frame
    // would stay for three passes.
    again->_updateEvery = 1;
    EXPECT_EQ(b.passes(*again, 4), "0 1 2 2 ");
}

TEST(Sheet, LoopDefinitionsPlayRangesAndJump) {
    {
        SheetBench b(4);
        BasicSheet* s = b.take();
        // A loop holds first frame, last frame, extra rounds and the index of the next loop, with
        // -1 for the one that follows. Here 0 1 plays twice, then 2 3 once.
        s->_setLoops({Loop{0, 1, 1, -1}, Loop{2, 3, 0, -1}});
        EXPECT_EQ(b.passes(*s, 8), "0 1 0 1 2 3 E3 3 ");
    }
    {
        SheetBench b(4);
        BasicSheet* s = b.take();
        s->_callBackChangeLoopIndexWidhtDelay([&] { b.log += "C"; });
        s->_setLoops({Loop{0, 1, 5, -1}, Loop{2, 3, 0, -1}});
        EXPECT_EQ(b.passes(*s, 1), "0 ");
        // Without the second argument the jump waits for the end of the range: frame 1 still
        // plays, the five extra rounds are dropped, and the callback runs on the pass that enters
        // loop 1.
        s->_gotoInLoop(1);
        EXPECT_EQ(b.passes(*s, 4), "1 C2 3 E3 ");
    }
    {
        // Straight into a loop; the last loop's repeat follows its next-loop
        // index, and so does the loop after it.
        SheetBench b(4);
        BasicSheet* s = b.take();
        s->_setLoops({Loop{0, 0, 0, -1}, Loop{1, 2, 0, 0}, Loop{3, 3, 0, 1}});
        s->_repeat(1);
        EXPECT_EQ(b.passes(*s, 1), "0 ");
        // Jumps at once. Loop 2 shows 3 and, as the last loop, uses up the sheet's one repeat. Its
        // next index leads to loop 1 with 1 2, that one's to loop 0 with 0, and -1 leads on to
        // loop 1 again.
        s->_gotoInLoop(2, true);
        EXPECT_EQ(b.passes(*s, 5), "3 1 2 0 1 ");
    }
    {
        // Two loop ends cut short in a row.
        SheetBench b(3);
        BasicSheet* s = b.take();
        s->_setLoops({Loop{0, 0, 9, -1}, Loop{1, 1, 9, -1}, Loop{2, 2, 0, -1}});
        EXPECT_EQ(b.passes(*s, 2), "0 0 ");
        // Drops the remaining rounds of loops 0 and 1: frame 1 shows once instead of ten times,
        // then loop 2 ends the sheet.
        s->_skipLoopsToIndex(1);
        EXPECT_EQ(b.passes(*s, 3), "1 2 E2 ");
    }
    SheetBench b(2);
    BasicSheet* s = b.take();
    // No loops were set, so even index 0 is out of range.
    EXPECT_THROW(s->_gotoInLoop(0), platform::IllegalOperationError);
}

}  // namespace
}  // namespace morvi::gstage
