// The advert manager over the platform's house adverts: the banner under its
// three conditions and the rewarded video's ready and completed signals.

#include <gtest/gtest.h>

#include <filesystem>

#include "economy/AdsManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/services/Ads.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::economy {
namespace {

// Members are built in this order and destroyed in reverse: the renderer needs the stage of rt,
// the adverts need rt, the renderer and the text engine, and the manager needs the adverts.
// Reordering them would hand a constructor an object that does not exist yet.
struct Manager {
    platform::HeadlessRuntime rt;
    platform::NullRenderer renderer{rt.stage()};
    // The fonts are found from the running test binary: its link is resolved and asset/fonts is
    // looked up two levels above the file, so the working directory does not matter.
    platform::TtfTextEngine text{[] {
        platform::FontRegistry fonts;
        fonts.registerDeviceFont(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                 "asset" / "fonts");
        return fonts;
    }()};
    platform::Ads ads{rt, renderer, text};
    AdsManager manager{ads};
    Manager() {
        renderer.start(platform::RendererConfig{});
        ads.bannerHeight(50);
    }
};

TEST(AdsManagerTest, TheBannerShowsOnlyWhenEnabledNotAdFreeAndOnline) {
    struct Case {
        bool enabled, adFree, online, shown;
    };
    // The first case meets all three conditions; each of the others breaks exactly one, so a
    // hidden banner points to that condition alone.
    for (const Case& c : {Case{true, false, true, true}, Case{false, false, true, false},
                          Case{true, true, true, false}, Case{true, false, false, false}}) {
        Manager m;
        EXPECT_EQ(AdsManager::_instance(), &m.manager);
        m.manager._setBannersEnabled(c.enabled);
        m.manager._setAdFree(c.adFree);
        m.manager._setOnline(c.online);
        m.manager._showBanner();
        EXPECT_EQ(m.ads.bannerVisible(), c.shown) << c.enabled << c.adFree << c.online;
        m.manager._hideBanner();
        EXPECT_FALSE(m.ads.bannerVisible());
    }
    // Each case's manager died at the end of its round, and its end must clear the static
    // instance.
    EXPECT_EQ(AdsManager::_instance(), nullptr);
}

TEST(AdsManagerTest, AVideoShowsOnlyWhenReadyAndReportsItsEnd) {
    Manager m;
    int ready = 0, completed = 0;
    m.manager._signalVideoReady.add([&] { ++ready; });
    m.manager._signalVideoCompleted.add([&] { ++completed; });
    EXPECT_FALSE(m.manager._showVideoAdIfReady());
    EXPECT_EQ(m.ads.showing(), platform::Ads::Showing::None);
    // A frame is 25 ms, so this is the loading time in frames plus two to spare.
    m.rt.step(static_cast<int>(platform::Ads::VIDEO_LOAD_MS / 25) + 2);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(m.manager._isVideoAdReady());
    EXPECT_TRUE(m.manager._showVideoAdIfReady());
    EXPECT_EQ(m.ads.showing(), platform::Ads::Showing::Video);
    // Watched to its end and closed.
    m.rt.step(static_cast<int>(platform::Ads::VIDEO_MS / 25) + 2);
    const platform::Rect close = m.ads.closeButtonArea();
    // Press and release get a frame each, so the tap is seen as two separate events.
    m.rt.pointerDown(close.x + close.width / 2, close.y + close.height / 2);
    m.rt.step();
    m.rt.pointerUp(close.x + close.width / 2, close.y + close.height / 2);
    m.rt.step();
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace morvi::economy
