// The pause and resume pair around interstitials, on the house adverts of the
// platform stand-in, tapped closed as a player closes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/AdvertisementMediator.h"
#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/services/Ads.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::economy {
namespace {

platform::FontRegistry deviceFont() {
    platform::FontRegistry fonts;
    fonts.registerDeviceFont(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "asset" /
                             "fonts");
    return fonts;
}

// The mediator and the signal handlers refer to rt and the log of this same object, so the members
// stand in order of need. The log notes each pause and resume with the game timer, which lets a
// test check order and timing in one string.
struct Adverts {
    platform::HeadlessRuntime rt;
    platform::NullRenderer renderer{rt.stage()};
    platform::TtfTextEngine text{deviceFont()};
    platform::Ads ads{rt, renderer, text};
    AdvertisementMediator mediator{rt, ads};
    std::string log;
    Adverts() {
        renderer.start(platform::RendererConfig{});
        // The gate's waiting time is kept in static state outside this struct. Without this
        // removal an interstitial shown by an earlier test could make the first try here fail.
        foundation::Randomizer::_sanceInTimeRemove(foundation::RandomInTime::SHOW_ADS._id);
        mediator.SIGNAL_ADVERTISEMENT_START.add([this] { log += "pause@" + std::to_string(rt.getTimer()) + " "; });
        mediator.SIGNAL_ADVERTISEMENT_FINISHED.add(
            [this] { log += "resume@" + std::to_string(rt.getTimer()) + " "; });
    }
    // Waits for the close button and taps it; the time the advert closed.
    std::int64_t closeIt() {
        // Stays -1 unless the closed signal comes. An interstitial must be showing before the
        // call, since the loop below steps until its close button appears. The handler writes to a
        // local variable, so it is removed before the return.
        std::int64_t closed = -1;
        const auto slot = ads.interstitialClosed.add([&] { closed = rt.getTimer(); });
        while (!ads.closeButtonShown()) rt.step();
        const auto area = ads.closeButtonArea();
        rt.pointerDown(area.x + area.width / 2, area.y + area.height / 2);
        rt.step();
        rt.pointerUp(area.x + area.width / 2, area.y + area.height / 2);
        rt.step();
        ads.interstitialClosed.remove(slot);
        return closed;
    }
};

TEST(AdvertisementMediator, PausesBeforeTheInterstitialAndResumes700msAfterItCloses) {
    Adverts a;
    a.mediator._setConectionStatus(true);
    EXPECT_TRUE(a.mediator._tryShowInterstitial());
    EXPECT_EQ(a.ads.showing(), platform::Ads::Showing::Interstitial);
    EXPECT_EQ(a.log, "pause@0 ");
    EXPECT_FALSE(a.mediator._showInterstitial()) << "one at a time";
    const std::int64_t closed = a.closeIt();
    ASSERT_EQ(a.ads.showing(), platform::Ads::Showing::None);
    while (a.rt.getTimer() + 25 < closed + 700) a.rt.step();
    // The loop stopped at the last frame before the due time, closed + 675 when the frames fall
    // evenly; the next 25 ms step reaches 700.
    EXPECT_EQ(a.log, "pause@0 ") << "still paused a frame before 700 ms";
    a.rt.step();
    EXPECT_EQ(a.log, "pause@0 resume@" + std::to_string(closed + 700) + " ");
    EXPECT_FALSE(a.mediator._tryShowInterstitial()) << "the gate waits its interval";
}

TEST(AdvertisementMediator, OfflineShowsNothingAndAnAdFreePlayerGetsThePairAtOnce) {
    Adverts a;
    EXPECT_FALSE(a.mediator._tryShowInterstitial());
    EXPECT_FALSE(a.mediator._showInterstitial());
    // A refused advert raises neither signal, so no pause is left without its resume.
    EXPECT_EQ(a.log, "");
    a.mediator._setAdFree(true);
    a.mediator._setConectionStatus(true);
    EXPECT_FALSE(a.mediator._isInterstitialReady());
    // For an ad-free player the call succeeds although no interstitial is ready: pause and resume
    // both come at timer 0 with nothing shown, so a caller waiting for the resume still goes on.
    EXPECT_TRUE(a.mediator._showInterstitial());
    EXPECT_EQ(a.ads.showing(), platform::Ads::Showing::None);
    EXPECT_EQ(a.log, "pause@0 resume@0 ");
}

}  // namespace
}  // namespace morvi::economy
