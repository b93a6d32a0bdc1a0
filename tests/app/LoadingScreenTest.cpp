// The loading screens: the first picture's scale, the GPU screen's easing bar
// and pulsing title, what start-up sets on it, its release; and the version
// text of the compiled-in descriptor.

#include <gtest/gtest.h>

#include <cmath>

#include "AppProbe.h"
#include "app/EmbededTextures.h"
#include "app/EmbeddedVersion.h"
#include "app/StartupLoadingDisplaylist.h"
#include "app/StartupLoadingGSprite.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GStageStart.h"
#include "localisation/Localization.h"

namespace morvi::app::test {
namespace {

using foundation::Constants;

// The GPU stage up on the null renderer with the text presets, as start-up has it.
struct LoadingWorld {
    // Declared first, so the asset root is set before any other member is built and set again only
    // after the rest are gone.
    BuiltAssets assets;
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer{runtime.stage()};
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder decoder;
    foundation::GlobalStage hub{&runtime.stage()};
    // Takes references to the renderer, runtime and hub declared above it, so it must stay below
    // them. The text presets are built through the callback, which reaches the text engine and
    // textures through this object.
    gstage::GStageStart start{renderer, runtime, hub,
                              [this](bool advanced) { fonts::GFont::_init(advanced, textEngine, renderer.textures()); }};

    LoadingWorld() {
        Constants::_STAGE_WIDTH = 1140;
        Constants::_STAGE_HEIGHT = 684;
        Constants::_STAGE_HEIGHT_REAL = 720;
        // About 0.70; the 480.0 keeps the division from being done in integers.
        Constants::_CAMERA_ZOOM = 480.0 / 684;
        // The decoder is held as a static pointer to a member of this object, hence the matching
        // nullptr in the destructor.
        EmbededTextures::_setDecoder(&decoder);
        start._init(1140, 720);
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
    }
    // The textures, decoder pointer and font managers are static and would outlive this object.
    // They are cleared here, while the renderer and text engine they were set up with still exist,
    // so the next test starts with none of them.
    ~LoadingWorld() {
        EmbededTextures::_disposeAll();
        EmbededTextures::_setDecoder(nullptr);
        fonts::GFont::m_managerText.reset();
        fonts::GFont::m_managerNumber.reset();
        hub._dispose();
    }
};

TEST(StartupLoadingDisplaylistTest, IsScaledByTheScreenWidthOnBothAxes) {
    LoadingWorld world;
    {
        StartupLoadingDisplaylist picture(world.runtime.stage(), world.renderer.root(), world.renderer.textures());
        const auto& bitmap = *picture._getGraphics();
        const auto source = EmbededTextures::_getBitmap(EmbededTextures::LoadinScreen);
        ASSERT_GT(source->width, 1);
        // Both axes aim at 1.5 * 1140 = 1710, so the picture is drawn 1710 by 1710 whatever the
        // proportions of its source.
        EXPECT_DOUBLE_EQ(bitmap.scaleX(), 1.5 * 1140 / source->width);
        EXPECT_DOUBLE_EQ(bitmap.scaleY(), 1.5 * 1140 / source->height);
        EXPECT_EQ(bitmap.parent(), &world.renderer.root());
        // It overflows a landscape screen at the bottom.
        EXPECT_GT(bitmap.scaleY() * source->height, 720);
        picture._hide();
        EXPECT_FALSE(bitmap.visible());
        picture._dispose();
        EXPECT_EQ(world.renderer.root().numChildren(), 1u);  // the in-game stage only
        // The pixels stay for the GPU screen.
        EXPECT_TRUE(EmbededTextures::_isCached(EmbededTextures::LoadinScreen));
    }
}

TEST(StartupLoadingGSpriteTest, TheBarEasesTowardsItsTargetBackwardsToo) {
    LoadingWorld world;
    StartupLoadingGSprite screen(world.runtime, world.renderer);
    EXPECT_EQ(*StartupLoadingGSprite::_getTipField()->_getText(),
              localisation::Localization::_getLocalization("#LOADING_TIP_0"));
    const double fillWidth = screen._getFill()._getGTexture()->displayWidth();

    // The second argument divides the distance left: each frame moves the bar by that fraction of
    // it, so a larger number is slower.
    StartupLoadingGSprite::_setProgress(0.6, 80);
    world.runtime.step();
    // The bar starts at 0.001, not 0, so one frame brings it to 0.001 + 0.599 / 80 = 0.0084875.
    double expected = 0.001 + (0.6 - 0.001) / 80;
    EXPECT_DOUBLE_EQ(screen._getCurrent(), expected);
    EXPECT_DOUBLE_EQ(screen._getFill().scaleX(), StartupLoadingGSprite::BAR_WIDTH / fillWidth * expected);
    world.runtime.step(199);
    // After 200 frames 0.599 * (79/80)^200, about 0.048, is still left, so the bar stands near
    // 0.55.
    EXPECT_LT(screen._getCurrent(), 0.6);

    // Without a second argument the divisor is 5. A hundred frames leave (4/5)^100 of the gap, far
    // below the tolerance.
    StartupLoadingGSprite::_setProgress(0.75);
    world.runtime.step(100);
    EXPECT_NEAR(screen._getCurrent(), 0.75, 1e-6);
    StartupLoadingGSprite::_setProgress(0.7);
    const double before = screen._getCurrent();
    world.runtime.step();
    // From about 0.75 the first frame back covers a fifth of 0.05, to about 0.74.
    EXPECT_DOUBLE_EQ(screen._getCurrent(), before + (0.7 - before) / 5);
    EXPECT_LT(screen._getCurrent(), before);
}

TEST(StartupLoadingGSpriteTest, TheTitlePulsesOncePerSecond) {
    LoadingWorld world;
    StartupLoadingGSprite screen(world.runtime, world.renderer);
    world.runtime.step();
    // The first frame is drawn at phase 0, so the sine adds nothing; the phase moves by 0.08 for
    // each later frame.
    EXPECT_DOUBLE_EQ(screen._getTitle().red(), 1);
    world.runtime.step();
    EXPECT_DOUBLE_EQ(screen._getTitle().green(), 1 + std::sin(0.08) * 0.5);
    // 3.14 / 0.08 frames make one pulse: back at the start of the next.
    world.runtime.step(38);
    // Forty frames have run, so the phase is 39 * 0.08 = 3.12, just under the wrap at 3.14. The
    // sine is about 0.02 there and the colour about 1.01, against 1.5 at the peak.
    EXPECT_NEAR(screen._getTitle().blue(), 1 + std::sin(std::fmod(39 * 0.08, 3.14)) * 0.5, 1e-12);
    EXPECT_LT(screen._getTitle().blue(), 1.05);
}

TEST(StartupLoadingGSpriteTest, ReleaseTakesEverythingOffAndStopsItsFrames) {
    LoadingWorld world;
    // Counted after the world is up, so the in-game stage is already included.
    const std::size_t before = world.renderer.root().numChildren();
    StartupLoadingGSprite screen(world.runtime, world.renderer);
    EXPECT_EQ(world.renderer.root().numChildren(), before + 6);
    ASSERT_TRUE(world.renderer.textures().getTexture("_loading_bg"));
    screen._dispose();
    EXPECT_EQ(world.renderer.root().numChildren(), before);
    EXPECT_FALSE(world.renderer.textures().getTexture("_loading_bg"));
    // Unlike the first picture, whose disposal keeps the decoded pixels, this screen drops them.
    EXPECT_FALSE(EmbededTextures::_isCached(EmbededTextures::LoadinScreen));
    const double current = screen._getCurrent();
    // The target is set through a static call that still works after the release; the bar must not
    // follow it.
    StartupLoadingGSprite::_setProgress(1);
    world.runtime.step(5);
    EXPECT_DOUBLE_EQ(screen._getCurrent(), current);
}

TEST(StartupLoadingGSpriteTest, ATipAfterTheTextPresetsWereReplacedTouchesNoOldField) {
    LoadingWorld world;
    {
        StartupLoadingGSprite screen(world.runtime, world.renderer);
        screen._dispose();
    }
    // Fresh presets: the old tip field went with the old ones.
    fonts::GFont::_init(false, world.textEngine, world.renderer.textures());
    // No screen exists at this point, so the call has to do nothing rather than write through a
    // pointer to the freed field.
    StartupLoadingGSprite::_setLoadingText("stale");
    StartupLoadingGSprite screen(world.runtime, world.renderer);
    ASSERT_TRUE(StartupLoadingGSprite::_getTipField());
    // The new screen starts from the first tip; the text sent while there was none is not kept for
    // it.
    EXPECT_EQ(*StartupLoadingGSprite::_getTipField()->_getText(),
              localisation::Localization::_getLocalization("#LOADING_TIP_0"));
    StartupLoadingGSprite::_setLoadingText("fresh");
    EXPECT_EQ(*StartupLoadingGSprite::_getTipField()->_getText(), "fresh");
}

TEST(EmbeddedVersionTest, ReadsTheVersionNumberOfTheDescriptor) {
    EXPECT_EQ(EmbeddedVersion::getCurrentVersion(), "1.0");
    EXPECT_EQ(EmbeddedVersion::getCurrentVersion(), "1.0");  // cached
    // No descriptor gives the default text, while a descriptor lacking the version element gives
    // an empty string. Namespace declarations in either letter case and either quote style must
    // not hide the element.
    const struct {
        std::optional<std::string_view> descriptor;
        const char* version;
    } cases[] = {
        {std::nullopt, "default 1.0.0"},
        {"<application xmlns=\"http://ns.example/app/4.0\"><versionNumber>2.5</versionNumber></application>", "2.5"},
        {"<application XMLNS:a='urn:a' xmlns=\"urn:b\"><versionNumber>3</versionNumber></application>", "3"},
        {"<application xmlns=\"urn:b\"><name>MORVI</name></application>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EmbeddedVersion::_readVersion(c.descriptor), c.version);
}

}  // namespace
}  // namespace morvi::app::test
