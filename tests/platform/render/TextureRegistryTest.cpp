/*
 * Checks who owns an id and who owns the pixels. The registry hands out shared textures and
 * atlases by id, an atlas enters its sub-textures in the same registry, and both draw from pages
 * that keep premultiplied pixels. The page tests then follow those pixels through upload, release
 * and replacement, and through pages whose picture comes from a function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureRegistry.h"

using namespace morvi::platform;

namespace {

// Colours go in as straight alpha, four bytes a pixel; it is the page that premultiplies them.
Picture solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Picture p(w, h);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = r;
        p.rgba[i + 1] = g;
        p.rgba[i + 2] = b;
        p.rgba[i + 3] = a;
    }
    return p;
}

}  // namespace

TEST(TextureRegistry, IdsAreUniqueAmongLiveTexturesAndAtlases) {
    TextureRegistry registry;
    auto t = registry.createTexture("a", solid(4, 2, 0, 0, 0, 255), 2);
    EXPECT_EQ(registry.getTexture("a"), t);
    EXPECT_EQ(registry.getTexture("b"), nullptr);
    // Textures and atlases share one set of ids, so a live texture blocks an atlas of that name as
    // well.
    EXPECT_THROW(registry.createTexture("a", solid(1, 1, 0, 0, 0, 255)), IllegalOperationError);
    EXPECT_THROW(registry.createAtlas("a", solid(1, 1, 0, 0, 0, 255)), IllegalOperationError);
    // A whole picture: untrimmed, pivot 0, display size times the scale factor.
    EXPECT_EQ(t->region(), (IntRect{0, 0, 4, 2}));
    EXPECT_EQ(t->displayWidth(), 8);
    EXPECT_EQ(t->frame().originalHeight, 4);
    EXPECT_EQ(t->pivotX(), 0);

    EXPECT_TRUE(registry.dispose("a"));
    EXPECT_FALSE(registry.dispose("a"));
    EXPECT_EQ(registry.getTexture("a"), nullptr);
    registry.createTexture("a", solid(1, 1, 0, 0, 0, 255));  // the id is free again
    EXPECT_EQ(t->region().width, 4);  // the old texture lives on with whoever holds it
}

TEST(TextureRegistry, AtlasSubTexturesRegisterUnderTheAtlasIdAndGoWithIt) {
    TextureRegistry registry;
    auto atlas = registry.createAtlas("GuiLinear", solid(64, 32, 255, 255, 255, 255), 2);
    // The region is what remains of an 80 x 60 picture cut at 10, 4: the x pivot is 40 - 10 - 25 =
    // 5, and scale 2 makes the original width 160.
    auto star = atlas->addSubTexture("star", IntRect{0, 0, 50, 30}, TextureTrim{10, 4, 80, 60});
    EXPECT_EQ(star->id(), "GuiLinear_star");
    EXPECT_EQ(registry.getTexture("GuiLinear_star"), star);
    EXPECT_EQ(atlas->getSubTexture("star"), star);
    EXPECT_EQ(registry.getAtlas("GuiLinear"), atlas);
    EXPECT_EQ(star->page(), atlas->page());
    EXPECT_DOUBLE_EQ(star->scaleFactor(), 2);
    EXPECT_DOUBLE_EQ(star->pivotX(), 5);  // the trim pivot
    EXPECT_EQ(star->frame().originalWidth, 160);
    EXPECT_THROW(atlas->addSubTexture("star", IntRect{0, 0, 1, 1}), IllegalOperationError);
    // 40 + 25 = 65 runs one pixel past the 64 wide page. The refused texture must leave no entry
    // behind under its id.
    EXPECT_THROW(atlas->addSubTexture("wide", IntRect{40, 0, 25, 1}), IllegalOperationError);
    EXPECT_EQ(registry.getTexture("GuiLinear_wide"), nullptr);

    // star is still held here, yet its id goes with the atlas: holding a texture does not keep it
    // registered.
    EXPECT_TRUE(registry.dispose("GuiLinear"));
    EXPECT_EQ(registry.getTexture("GuiLinear_star"), nullptr);
    EXPECT_EQ(registry.getAtlas("GuiLinear"), nullptr);
    EXPECT_EQ(registry.numTextures(), 0u);
}

TEST(TextureRegistry, RegistrationPointIsSharedByEveryUserOfTheTexture) {
    TextureRegistry registry;
    auto t = registry.createTexture("t", solid(100, 60, 0, 0, 0, 255));
    // Set through one pointer and read through a fresh lookup: the pivot belongs to the texture,
    // not to whoever asks. The corner of 100 x 60 lies at -50, -30 from the centre.
    t->setRegistrationPoint(0, 0);
    EXPECT_EQ(registry.getTexture("t")->pivotX(), -50);
    EXPECT_EQ(registry.getTexture("t")->pivotY(), -30);
}

TEST(TexturePage, PremultipliesAndReleasesItsCopyOnceUploaded) {
    TexturePage page(solid(2, 1, 200, 100, 50, 128));
    // Each colour is scaled by alpha / 255: 200 * 128 / 255 is about 100.4 and is stored as 100.
    EXPECT_EQ(std::vector<std::uint8_t>(page.pixels().begin(), page.pixels().begin() + 4),
              (std::vector<std::uint8_t>{100, 50, 25, 128}));
    const auto v = page.version();
    // Asked for before the upload, the release is kept pending, since the pixels are still needed;
    // markUploaded then carries it out.
    page.releasePixels();
    EXPECT_FALSE(page.pixelsReleased());  // not on a GPU yet
    page.markUploaded();
    EXPECT_TRUE(page.pixelsReleased());
    EXPECT_EQ(page.pixels().capacity(), 0u);  // its memory gone, not only its size
    // New pixels bring the copy back after a release and raise the version, which tells them from
    // the uploaded ones. The size is fixed: 3 x 1 into a 2 x 1 page throws.
    page.setPixels(solid(2, 1, 0, 0, 0, 255));  // a new frame of a video
    EXPECT_GT(page.version(), v);
    EXPECT_EQ(page.pixels().size(), 8u);
    EXPECT_THROW(page.setPixels(solid(3, 1, 0, 0, 0, 255)), IllegalOperationError);
    EXPECT_THROW(TexturePage(Picture{}), IllegalOperationError);
}

TEST(TexturePage, AMadePageHoldsWhatTheSamePictureGivenAtOnceHolds) {
    Picture picture = solid(40, 20, 200, 100, 50, 128);
    // Half of one row turns opaque, so the alpha is uneven and a shifted or swapped coverage cell
    // can show up below.
    for (int x = 0; x < 20; ++x) picture.at(x, 3)[3] = 255;
    const TexturePage direct(picture);
    TextureRegistry registry;
    auto made = registry.createTexture("made", 40, 20, [picture] { return picture; });
    EXPECT_EQ(made->displayWidth(), 40);
    EXPECT_FALSE(made->opaque());
    EXPECT_EQ(made->page()->pixels(), direct.pixels());
    // Stops the test here if there is no coverage, as the loop dereferences it.
    ASSERT_NE(made->page()->coverage(), nullptr);
    for (int row = 0; row < direct.coverage()->rows(); ++row)
        for (int column = 0; column < direct.coverage()->columns(); ++column)
            EXPECT_EQ(made->page()->coverage()->at(column, row), direct.coverage()->at(column, row));
    EXPECT_TRUE(registry.createTexture("solid", 3, 3, [] { return solid(3, 3, 1, 2, 3, 255); })->opaque());
    // A picture of another size than promised leaves the page transparent.
    auto wrong = registry.createTexture("wrong", 4, 4, [] { return solid(2, 2, 9, 9, 9, 255); });
    // The promised 4 x 4 stands: 64 zero bytes, with nothing of the 2 x 2 picture copied in.
    EXPECT_EQ(wrong->page()->pixels(), std::vector<std::uint8_t>(4 * 4 * 4, 0));
}
