// Rewarded videos as every feature asks for them: a video that really starts
// pauses the application once and its completion resumes it once, 700 ms
// later; one that does not start does neither, whatever else is on screen.
// On the dialogs' test screen with the house adverts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/RewardedVideoAds.h"
#include "economy/AdsManager.h"
#include "DialogPictures.h"
#include "support/HouseAdverts.h"

namespace morvi::controller {
namespace {

using popUp::test::DialogScreen;

// The members build on one another in order: the manager needs the adverts, and the video needs
// the manager and the counters its two callbacks raise.
struct Videos {
    platform::Ads ads{DialogScreen::rt(), *DialogScreen::get().renderer, DialogScreen::get().engine};
    economy::AdsManager manager{ads};
    int pauses = 0, resumes = 0, completed = 0;
    RewardedVideoAds video{manager, DialogScreen::rt(), {[this] { ++pauses; }, [this] { ++resumes; }}};

    Videos() { video._signalVideoCompleted().add([this] { ++completed; }); }
    // The dialog screen has to exist before the first Videos, whose members take its renderer and
    // engine. The one object then serves all sequences.
    static Videos& get() {
        test::dialogScreen();
        static Videos* v = test::keptWorld<Videos>();
        return *v;
    }
    bool waitReady() { return testsupport::waitVideoReady(ads, DialogScreen::rt()); }
    void close() { testsupport::closeAdvert(ads, DialogScreen::rt()); }
};

TEST(RewardedVideoAds, PausesOnceForAVideoThatStartsAndResumesOnce700msAfterIt) {
    ASSERT_TRUE(DialogScreen::loaded());
    Videos& v = Videos::get();
    const int requester = 0;
    struct Sequence {
        // The pauses expected here are also the resumes expected.
        const char* name;
        std::function<void()> run;
        int pauses, completed;
    };
    const std::vector<Sequence> sequences = {
        {"one video",
         [&] {
             ASSERT_TRUE(v.waitReady());
             v.video._showVideo(&requester);
             EXPECT_TRUE(v.video._isPausedForVideo());
             v.close();
             // 20 steps stay below the 700 ms, so with one pause the resumes are still 0; the 30
             // steps after the sequence bring the resume.
             DialogScreen::step(20);
             EXPECT_EQ(v.resumes, v.pauses - 1) << "not before 700 ms";
         },
         1, 1},
        {"none ready",
         [&] {
             // Relies on its place right after a played video and on not calling waitReady.
             ASSERT_FALSE(v.ads.isVideoReady());
             v.video._showVideo(&requester);
         },
         0, 0},
        {"over an interstitial",
         [&] {
             ASSERT_TRUE(v.waitReady());
             // A video is ready, but the interstitial holds the screen, so the request must not
             // pause; close() then ends the interstitial.
             ASSERT_TRUE(v.ads.showInterstitial());
             v.video._showVideo(&requester);
             v.close();
         },
         0, 0},
        {"asked for twice while it plays",
         [&] {
             ASSERT_TRUE(v.waitReady());
             v.video._showVideo(&requester);
             v.video._showVideo(&requester);
             v.close();
         },
         1, 1},
        {"another feature's video",
         [&] {
             ASSERT_TRUE(v.waitReady());
             // Goes past RewardedVideoAds straight to the manager, so its completion must not be
             // counted as one of ours.
             v.manager._showVideoAdIfReady();
             v.close();
         },
         0, 0},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // The counters start again for each sequence. A failed ASSERT inside a sequence leaves
        // just its lambda, so the checks below still run.
        v.pauses = v.resumes = v.completed = 0;
        s.run();
        DialogScreen::step(30);
        EXPECT_EQ(v.pauses, s.pauses);
        EXPECT_EQ(v.resumes, s.pauses) << "every pause resumed, no resume without a pause";
        EXPECT_EQ(v.completed, s.completed);
        EXPECT_FALSE(v.video._isPausedForVideo());
    }
}

}  // namespace
}  // namespace morvi::controller
