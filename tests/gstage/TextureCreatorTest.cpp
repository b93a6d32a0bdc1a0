/*
 * Runs the texture creator over small atlases written for each test and follows a load from the
 * context file through each atlas's XML and picture to the finished database. A load is started
 * once per creator, the runtime is stepped until ready or a fault is reported, and then the
 * database, the static name fields and the record of requested files are examined. The name fields
 * are shared by the tests, so a test that loads several times calls fresh() before each pass.
 * Later tests cover the limit on parallel atlases, the pause after each one, broken files and
 * disposal during a load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AtlasTestFiles.h"
#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "gstage/GTexture.h"
#include "gstage/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/TextureAtlas.h"

using morvi::config::AnimationkontextNames;
using morvi::config::BitmapkontextNames;
using morvi::gstage::GTexture;
using morvi::gstage::test::AtlasFiles;
using morvi::gstage::test::SpriteLine;
using morvi::platform::IllegalOperationError;
namespace gstage = morvi::gstage;

namespace {

class TextureCreatorTest : public AtlasFiles {};

TEST_F(TextureCreatorTest, LoadsTheContextInOrderAndFillsTheNames) {
    writeContext("kontext", {"BGSkin", "Graphics"});
    // count_0 ends in a digit yet is expected as a plain texture, while the boomClassic names with
    // three digits become frames of an animation.
    writeAtlas("kontext", "BGSkin", {at("flare", 0), at("count_0", 1), at("notAName", 2)});
    // The frames of one base name keep the order the atlas lists them in.
    writeAtlas("kontext", "Graphics",
               {at("boomClassic_000", 0), at("boomClassic_002", 1), at("heart", 2), at("boomClassic_001", 3)});
    Outcome out;
    auto c = creator(out);
    c->_load("config", BASE, "kontext", 1, 0, 1);
    runUntilReported(out);

    ASSERT_EQ(out.ready.size(), 1u);
    EXPECT_EQ(out.faults, 0);
    EXPECT_EQ(c->numAtlasLoaders(), 0u);
    const auto& db = *out.ready.front();
    // Plain sprites in atlas order, then sprite order; frames take no texture id.
    EXPECT_EQ(BitmapkontextNames::flare, 0);
    EXPECT_EQ(BitmapkontextNames::count_0, 1);
    EXPECT_EQ(BitmapkontextNames::heart, 3);
    EXPECT_EQ(db._getTexture(2)->id(), "BGSkin_notAName");
    EXPECT_EQ(db._getTexture(BitmapkontextNames::heart)->id(), "Graphics_heart");
    // Four plain sprites take the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(db._getTexture(4), IllegalOperationError);
    // A name without a field is still reachable by name.
    EXPECT_EQ(db._getTextureByString("notAName"), db._getTexture(2));
    EXPECT_EQ(db._getTextureByString("flare"), db._getTexture(BitmapkontextNames::flare));
    // Frames cannot be reached as textures by name. An unknown name gives null here, where an
    // unknown index throws.
    EXPECT_EQ(db._getTextureByString("boomClassic_000"), nullptr);
    // Untouched names keep -1.
    EXPECT_EQ(BitmapkontextNames::world1Icon, -1);
    EXPECT_THROW(db._getTexture(BitmapkontextNames::world1Icon), IllegalOperationError);

    ASSERT_EQ(AnimationkontextNames::boomClassic_000, 0);
    const auto& frames = db._getAnimation(AnimationkontextNames::boomClassic_000);
    std::vector<std::string> ids;
    for (const auto& f : frames) ids.push_back(f->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"Graphics_boomClassic_000", "Graphics_boomClassic_002",
                                             "Graphics_boomClassic_001"}));
    // The three frames share one base name and form a single animation at index 0.
    EXPECT_THROW(db._getAnimation(1), IllegalOperationError);
    EXPECT_TRUE(dynamic_cast<const gstage::GraphicsDatabase&>(db).tablesFixed());

    // One load per creator.
    try {
        // The first load has already finished, and the creator still refuses another.
        c->_load("config", BASE, "kontext");
        FAIL() << "a second load was accepted";
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "loading already in progress");
    }
    // The refused call must not report ready a second time.
    EXPECT_EQ(out.ready.size(), 1u);
}

TEST_F(TextureCreatorTest, ReadsPositionTrimAndPivotOfEachSprite) {
    // One sprite line and what must come out of it. The pivot is half the difference between
    // untrimmed and trimmed size, less the trim offset: with w 50, oX 10 and oW 80 it is (80 - 50)
    // / 2 - 10 = 5. The pivot offset is the same value cut toward zero, so -14.5 becomes -14.
    struct Case {
        const char* attributes;
        int x, y, w, h;
        double pivotX, pivotY;
        int widthNoTrimed, heightNoTrimed;
        int offsetPivotX, offsetPivotY;
    };
    // In the fraction case the inputs are cut before the formula runs: w 8.7, oX 1.5 and oW 10.2
    // become 8, 1 and 10, which gives a pivot of 0. In the last case oX is absent and counts as
    // -1, so (30 - 20) / 2 + 1 = 6.
    const Case cases[] = {
        // Untrimmed: pivot 0, untrimmed size w x h.
        {R"(x="2" y="3" w="20" h="10")", 2, 3, 20, 10, 0, 0, 20, 10, 0, 0},
        {R"(x="2" y="3" w="20" h="10" oX="-1" oY="-1" oW="-1" oH="-1")", 2, 3, 20, 10, 0, 0, 20, 10, 0, 0},
        // Trimmed: the centre of the untrimmed picture lands on the node.
        {R"(x="0" y="0" w="50" h="40" oX="10" oY="4" oW="80" oH="60")", 0, 0, 50, 40, 5, 6, 80, 60, 5, 6},
        // Odd sizes keep the halves in the pivot and cut them in the offset.
        {R"(x="0" y="0" w="51" h="40" oX="10" oY="4" oW="80" oH="60")", 0, 0, 51, 40, 4.5, 6, 80, 60, 4, 6},
        {R"(x="0" y="0" w="50" h="40" oX="30" oY="4" oW="81" oH="60")", 0, 0, 50, 40, -14.5, 6, 81, 60, -14, 6},
        // Fractions are cut toward zero.
        {R"(x="4.9" y="1.2" w="8.7" h="6.99" oX="1.5" oY="0" oW="10.2" oH="7")", 4, 1, 8, 6, 0, 0.5, 10, 7, 0, 0},
        // Only one side of a pair given: the formula runs with -1 for the other.
        {R"(x="0" y="0" w="20" h="10" oW="30")", 0, 0, 20, 10, 6, 0, 30, 10, 6, 0},
    };
    // The same sprite lines are read at both scales. Region, pivot and untrimmed size stay in
    // atlas pixels, and only the original size is multiplied.
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        fresh();
        const std::string context = scale == 1 ? "kontext" : "kontext@0.5";
        const std::string atlas = scale == 1 ? "Graphics" : "Graphics@0.5";
        std::vector<SpriteLine> sprites;
        for (std::size_t i = 0; i < std::size(cases); ++i)
            sprites.push_back(SpriteLine{"s" + std::to_string(i), cases[i].attributes});
        writeContext(context, {atlas});
        // Both sides are powers of two, as the creator demands, and the picture is large enough
        // for the widest region, 51 by 40.
        writeAtlas(context, atlas, sprites, 128, 64);
        Outcome out;
        auto c = creator(out);
        c->_load("config", BASE, context, 1, 0, scale);
        runUntilReported(out);
        ASSERT_EQ(out.ready.size(), 1u);
        // The half-size atlas shares the full-size atlas's folder.
        EXPECT_TRUE(files().asked(std::string(BASE) + "kontext/Graphics/" + atlas + ".xml"));

        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& k = cases[i];
            SCOPED_TRACE(k.attributes);
            const auto t = out.ready.front()->_getTextureByString("s" + std::to_string(i));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->id(), atlas + "_s" + std::to_string(i));
            EXPECT_EQ(t->region().x, k.x);
            EXPECT_EQ(t->region().y, k.y);
            EXPECT_EQ(t->region().width, k.w);
            EXPECT_EQ(t->region().height, k.h);
            // Exact comparison of doubles is fine here, since whole numbers and halves have exact
            // binary forms.
            EXPECT_EQ(t->pivotX(), k.pivotX);
            EXPECT_EQ(t->pivotY(), k.pivotY);
            EXPECT_EQ(t->scaleFactor(), scale);
            EXPECT_EQ(GTexture::m_widthNoTrimed(*t), k.widthNoTrimed);
            EXPECT_EQ(GTexture::m_heightNoTrimed(*t), k.heightNoTrimed);
            // An untrimmed width of 80 gives 80 at scale 1 and 160 at scale 2.
            EXPECT_EQ(GTexture::_originalWidth(*t), static_cast<int>(k.widthNoTrimed * scale));
            EXPECT_EQ(GTexture::_originalHeight(*t), static_cast<int>(k.heightNoTrimed * scale));
            EXPECT_EQ(GTexture::_offsetPivotX(*t), k.offsetPivotX);
            EXPECT_EQ(GTexture::_offsetPivotY(*t), k.offsetPivotY);
        }
    }
}

TEST_F(TextureCreatorTest, TheHalfSizeContextFillsTheSameNames) {
    writeContext("kontext@0.5", {"BGSkin@0.5", "Graphics@0.5"});
    writeAtlas("kontext@0.5", "BGSkin@0.5", {at("flare", 0)});
    writeAtlas("kontext@0.5", "Graphics@0.5", {at("boomClassic_000", 0), at("heart", 1)});
    Outcome out;
    auto c = creator(out);
    c->_load("config", BASE, "kontext@0.5", 2, 0, 2);
    runUntilReported(out);
    ASSERT_EQ(out.ready.size(), 1u);
    // The context file of the half-size set lies in the same kontext folder as the full-size one.
    EXPECT_TRUE(files().asked(std::string(BASE) + "kontext/kontext@0.5.xml"));
    EXPECT_EQ(BitmapkontextNames::flare, 0);
    // The frame listed before heart takes no texture index, so heart follows flare directly.
    EXPECT_EQ(BitmapkontextNames::heart, 1);
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, 0);
    EXPECT_EQ(out.ready.front()->_getTexture(BitmapkontextNames::heart)->id(), "Graphics@0.5_heart");
    // The sprite is 8 wide in the atlas, doubled by the scale factor of 2.
    EXPECT_EQ(GTexture::_originalWidth(*out.ready.front()->_getTexture(BitmapkontextNames::heart)), 16);
    EXPECT_EQ(c->numAtlasLoaders(), 0u);
}

// Indexes are given in context order: BGSkin's two sprites take 0 and 1, and Graphics' flare takes
// 2. The second flare replaces the first in the name lookup but not in the texture list.
TEST_F(TextureCreatorTest, TheLaterAtlasWinsAName) {
    writeContext("kontext", {"BGSkin", "Graphics"});
    writeAtlas("kontext", "BGSkin", {at("flare", 0), at("heart", 1)});
    writeAtlas("kontext", "Graphics", {at("flare", 0)});
    Outcome out;
    auto c = creator(out);
    c->_load("config", BASE, "kontext", 2);
    runUntilReported(out);
    ASSERT_EQ(out.ready.size(), 1u);
    const auto& db = *out.ready.front();
    // Both keep their ids; the name and the field go to the later one.
    EXPECT_EQ(db._getTexture(0)->id(), "BGSkin_flare");
    EXPECT_EQ(db._getTexture(2)->id(), "Graphics_flare");
    EXPECT_EQ(BitmapkontextNames::flare, 2);
    EXPECT_EQ(db._getTextureByString("flare"), db._getTexture(2));
}

TEST_F(TextureCreatorTest, AnUnregisteredNamesPackageChangesNoField) {
    writeContext("kontext", {"Graphics"});
    writeAtlas("kontext", "Graphics", {at("flare", 0), at("boomClassic_000", 1)});
    Outcome out;
    auto c = creator(out);
    // The first argument selects the package whose name fields are filled. With one that is not
    // registered the database is still built in full, and its textures and animations are reached
    // by name or index.
    c->_load("elsewhere", BASE, "kontext");
    runUntilReported(out);
    ASSERT_EQ(out.ready.size(), 1u);
    EXPECT_EQ(BitmapkontextNames::flare, -1);
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, -1);
    EXPECT_NE(out.ready.front()->_getTextureByString("flare"), nullptr);
    EXPECT_EQ(out.ready.front()->_getAnimation(0).size(), 1u);
}

// With no atlas to wait for, the load must still report ready rather than hang or fault.
TEST_F(TextureCreatorTest, AContextOfNoAtlasesGivesAnEmptyDatabase) {
    writeContext("kontext", {});
    Outcome out;
    auto c = creator(out);
    c->_load("config", BASE, "kontext");
    runUntilReported(out);
    ASSERT_EQ(out.ready.size(), 1u);
    EXPECT_THROW(out.ready.front()->_getTexture(0), IllegalOperationError);
    EXPECT_EQ(out.ready.front()->_getTextureByString("flare"), nullptr);
}

TEST_F(TextureCreatorTest, PicturesMustHavePowerOfTwoSides) {
    struct Case {
        int width, height;
        bool accepted;
    };
    // Each refused size has one good side: 1000 by 512 fails on its width, 64 by 48 on its height.
    // A side of 1 counts as a power of two.
    for (const Case& k : {Case{1024, 512, true}, Case{1, 2, true}, Case{1000, 512, false}, Case{64, 48, false}}) {
        SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
        fresh();
        writeContext("kontext", {"Graphics"});
        // The sprite is a single pixel, so it fits even the 1 by 2 picture and only the picture's
        // sides decide the outcome.
        writeAtlas("kontext", "Graphics", {SpriteLine{"flare", R"(x="0" y="0" w="1" h="1")"}}, k.width, k.height);
        Outcome out;
        auto c = creator(out);
        c->_load("config", BASE, "kontext");
        runUntilReported(out);
        if (k.accepted) {
            EXPECT_EQ(out.ready.size(), 1u);
            EXPECT_TRUE(uncaught().empty());
            continue;
        }
        // The error reaches the runtime's uncaught-error path; the atlas stays pending.
        ASSERT_EQ(uncaught().size(), 1u);
        EXPECT_EQ(uncaught().front(), "Atlas bitmap needs to have power of 2 size.");
        EXPECT_TRUE(out.ready.empty());
        EXPECT_EQ(c->atlasesInFlight(), 1);
        EXPECT_EQ(c->atlasesPending(), 1);
        // The refused picture must not leave an atlas registered under its name.
        EXPECT_EQ(textures().getAtlas("Graphics"), nullptr);
    }
}

TEST_F(TextureCreatorTest, FreesTheSourcePicturesOnlyWhenAsked) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose);
        fresh();
        writeContext("kontext", {"Graphics"});
        writeAtlas("kontext", "Graphics", {at("flare", 0)});
        Outcome out;
        auto c = creator(out, dispose);
        c->_load("config", BASE, "kontext");
        runUntilReported(out);
        ASSERT_EQ(out.ready.size(), 1u);
        const auto& page = out.ready.front()->_getTexture(0)->page();
        // Even when freeing is asked for, the pixels must last until the upload, or there would be
        // nothing to upload.
        EXPECT_FALSE(page->pixels().empty()) << "the GPU does not have it yet";
        // The upload is the moment at which the pixels are let go, and only if the creator was
        // told to free them.
        page->markUploaded();
        EXPECT_EQ(page->pixelsReleased(), dispose);
        out.ready.front()->_dispose();
        // Disposing the database also takes its atlases out of the texture store, whether or not
        // their pixels were freed.
        EXPECT_EQ(textures().getAtlas("Graphics"), nullptr);
    }
}

// When each atlas file was asked for, in ms of the runtime's clock.
std::int64_t askedAt(const morvi::gstage::test::RecordingFiles& files, const std::string& path) {
    // A path that was never asked for has no record and yields -1, which is no time on the clock.
    const auto* r = files.find(path);
    return r ? r->askedAt : -1;
}

// Compares the times at which files were asked for and delivered. An atlas holds its slot from the
// request for its XML until the pause after its picture has run out, and only then may the next in
// context order start.
TEST_F(TextureCreatorTest, LoadsAtMostTheLimitAtOnceAndPausesAfterEachAtlas) {
    const std::vector<std::string> atlases = {"BGSkin", "Graphics", "GuiLinear", "GuiLinear2"};
    const auto xml = [](const std::string& a) { return std::string(BASE) + "kontext/" + a + "/" + a + ".xml"; };
    const auto png = [](const std::string& a) { return std::string(BASE) + "kontext/" + a + "/" + a + ".png"; };
    struct Case {
        const char* what;
        int limit, pause;
        double graphicsHeldBack;  // extra ms before the second atlas's picture arrives
    };
    const Case cases[] = {
        {"first two built together: the last two start together", 2, 60, 0},
        {"first two built apart: each slot is served 60 ms after its atlas", 2, 60, 200},
        {"a limit above the count starts all at once", 5, 0, 0},
        {"one at a time without a pause", 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        writeContext("kontext", atlases);
        for (std::size_t i = 0; i < atlases.size(); ++i) writeAtlas("kontext", atlases[i], {at("s" + atlases[i], 0)});
        // Set before the load starts, so that the delay is in place when the picture is requested.
        if (k.graphicsHeldBack > 0) files().holdBack[png("Graphics")] = k.graphicsHeldBack;

        Outcome out;
        auto c = creator(out);
        std::int32_t mostInFlight = 0;
        c->_load("config", BASE, "kontext", k.limit, k.pause);
        // At most 80 frames of 25 ms, two seconds on the runtime's clock. The loop ends on the
        // frame that reports ready, which is why getTimer() can be compared with the last delivery
        // below.
        for (int i = 0; i < 80 && out.ready.empty(); ++i) {
            runtime().step();
            // Sampled after every frame, so the highest value shows whether the limit is reached
            // as well as kept.
            mostInFlight = std::max(mostInFlight, c->atlasesInFlight());
        }
        ASSERT_EQ(out.ready.size(), 1u);
        EXPECT_EQ(c->numAtlasLoaders(), 0u);
        // With a limit of 5 there are still only four atlases to start, hence the smaller of the
        // two.
        EXPECT_EQ(mostInFlight, std::min<std::int32_t>(k.limit, 4));
        // Built = its picture delivered; ready comes with the last one.
        std::vector<std::int64_t> built;
        for (const auto& a : atlases) built.push_back(files().find(png(a))->deliveredAt);
        EXPECT_EQ(runtime().getTimer(), *std::max_element(built.begin(), built.end()));

        const std::int64_t t0 = askedAt(files(), xml("BGSkin")), t1 = askedAt(files(), xml("Graphics"));
        const std::int64_t t2 = askedAt(files(), xml("GuiLinear")), t3 = askedAt(files(), xml("GuiLinear2"));
        // A pause fires on the first frame at or after it is due (frames are 25 ms).
        const auto afterPause = [&](std::int64_t from, std::int64_t at) {
            // For example, with frames at 100, 125, 150 and 175 ms, a pause of 60 ms begun at 100
            // is due at 160 and fires at 175, inside the range from 160 up to 185.
            EXPECT_GE(at, from + k.pause);
            EXPECT_LT(at, from + k.pause + 25);
        };
        if (k.limit >= 4) {
            EXPECT_EQ(t1, t0);
            EXPECT_EQ(t2, t0);
            EXPECT_EQ(t3, t0);
        } else if (k.limit == 1) {
            // Without a pause the slot is free at once, so the next XML is asked for on the very
            // frame the previous atlas is built.
            EXPECT_EQ(t1, built[0]);
            EXPECT_EQ(t2, built[1]);
            EXPECT_EQ(t3, built[2]);
        } else if (k.graphicsHeldBack == 0) {
            EXPECT_EQ(t1, t0);
            // Both are built on one frame, so their pauses run out together and the last two
            // atlases start on the same frame.
            EXPECT_EQ(built[0], built[1]);
            afterPause(built[0], t2);
            EXPECT_EQ(t3, t2);
        } else {
            EXPECT_EQ(t1, t0);
            // The case needs BGSkin's pause to be over before Graphics is built. Were the two
            // closer, the order in which the slots come free would not be tested.
            ASSERT_GT(built[1], built[0] + k.pause);
            afterPause(built[0], t2);
            // The next free slot is the one Graphics leaves.
            afterPause(std::min(built[1], built[2]), t3);
        }
    }
}

TEST_F(TextureCreatorTest, ABrokenInstallationFaultsAndNamesTheFile) {
    // One way to damage a good installation. The files are written whole first and breakIt then
    // changes a single thing, so the fault can only come from that.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string named;         // on stderr
        std::string neverAskedFor;  // a file that must not be read
    };
    const std::string graphics = std::string(BASE) + "kontext/Graphics/";
    const auto atlasXml = [&](const std::string& imagePath, const std::string& sprites) {
        return "<TextureAtlas imagePath=\"" + imagePath + "\">" + sprites + "</TextureAtlas>";
    };
    const std::string oneSprite = R"(<sprite n="heart" x="0" y="0" w="8" h="8"/>)";
    const std::vector<Case> cases = {
        {"no context file", [&] { std::filesystem::remove(root / contextPath("kontext")); },
         contextPath("kontext"), ""},
        {"a context that is not XML", [&] { writeText(contextPath("kontext"), "<context><atlas"); },
         contextPath("kontext"), ""},
        {"an atlas listed twice",
         [&] { writeContext("kontext", {"BGSkin", "Graphics", "BGSkin"}); }, contextPath("kontext"),
         ""},
        {"an atlas name that is a path", [&] { writeContext("kontext", {"BGSkin", "../Graphics"}); },
         contextPath("kontext"), ""},
        {"no atlas file", [&] { std::filesystem::remove(root / (graphics + "Graphics.xml")); },
         graphics + "Graphics.xml", ""},
        {"an atlas file that is not XML", [&] { writeText(graphics + "Graphics.xml", "<<"); },
         graphics + "Graphics.xml", ""},
        {"no picture", [&] { std::filesystem::remove(root / (graphics + "Graphics.png")); },
         graphics + "Graphics.png", ""},
        {"a picture that is not one", [&] { writeText(graphics + "Graphics.png", "not a png"); },
         graphics + "Graphics.png", ""},
        {"no imagePath: the folder itself is asked for",
         [&] { writeText(graphics + "Graphics.xml", "<TextureAtlas>" + oneSprite + "</TextureAtlas>"); },
         graphics, ""},
        {"an imagePath out of the folder",
         [&] {
             // A valid picture is placed at the outside path, so the refusal cannot be put down to
             // a missing file. The request record then shows that it was not even read.
             writePng(std::string(BASE) + "kontext/elsewhere.png", 64, 64);
             writeText(graphics + "Graphics.xml", atlasXml("../elsewhere.png", oneSprite));
         },
         graphics + "Graphics.xml", graphics + "../elsewhere.png"},
        {"an absolute imagePath",
         [&] {
             // The path leads to the atlas's own picture and is refused all the same: being
             // absolute is enough.
             writeText(graphics + "Graphics.xml", atlasXml((root / graphics / "Graphics.png").string(), oneSprite));
         },
         graphics + "Graphics.xml", ""},
        {"a sprite off the picture",
         [&] {
             // The sprite's right edge falls at 60 + 8 = 68, beyond the picture.
             writeText(graphics + "Graphics.xml",
                         atlasXml("Graphics.png", R"(<sprite n="heart" x="60" y="0" w="8" h="8"/>)"));
         },
         graphics + "Graphics.xml", ""},
        {"a sprite listed twice",
         [&] { writeText(graphics + "Graphics.xml", atlasXml("Graphics.png", oneSprite + oneSprite)); },
         graphics + "Graphics.xml", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        writeContext("kontext", {"BGSkin", "Graphics", "GuiLinear"});
        writeAtlas("kontext", "BGSkin", {at("flare", 0)});
        writeAtlas("kontext", "Graphics", {at("heart", 0)});
        writeAtlas("kontext", "GuiLinear", {at("done", 0)});
        // Has to come after the three atlases are written, as they would overwrite the damage.
        k.breakIt();

        Outcome out;
        auto c = creator(out);
        testing::internal::CaptureStderr();
        // Two slots matter here: a failed Graphics keeps one of them, and BGSkin and GuiLinear
        // must both get through the other.
        c->_load("config", BASE, "kontext", 2);
        // A fixed number of frames, so the load runs on past the fault. The remaining atlases get
        // time to finish, and a second fault would be counted.
        runtime().step(20);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(out.faults, 1);
        EXPECT_TRUE(out.ready.empty());
        // A broken file is reported as a fault, unlike a picture with wrong sides, whose error
        // goes to the uncaught-error path.
        EXPECT_TRUE(uncaught().empty());
        EXPECT_NE(err.find(k.named), std::string::npos) << err;
        EXPECT_EQ(c->numAtlasLoaders(), 0u);
        if (!k.neverAskedFor.empty()) {
            EXPECT_FALSE(files().asked(k.neverAskedFor));
        }
        // Without a readable context no atlas is known, so nothing need be pending and these
        // checks are skipped.
        if (c->atlasesPending() > 0) {
            // An atlas failed: the others still loaded, through the one slot left.
            EXPECT_EQ(c->atlasesPending(), 1);
            EXPECT_EQ(c->atlasesInFlight(), 1);
            EXPECT_NE(textures().getAtlas("BGSkin"), nullptr);
            EXPECT_NE(textures().getAtlas("GuiLinear"), nullptr);
        }
        // BGSkin may have loaded, but the name fields are filled only when the whole load
        // succeeds.
        EXPECT_EQ(BitmapkontextNames::flare, -1);
    }
}

TEST_F(TextureCreatorTest, DisposeStopsTheLoadQuietly) {
    writeContext("kontext", {"BGSkin", "Graphics"});
    writeAtlas("kontext", "BGSkin", {at("flare", 0)});
    writeAtlas("kontext", "Graphics", {at("heart", 0)});
    Outcome out;
    auto c = creator(out);
    // With a single slot, Graphics cannot start until the 60 ms pause after BGSkin is over, which
    // leaves a gap to dispose in.
    c->_load("config", BASE, "kontext", 1, 60);
    runtime().step(3);  // the context, BGSkin's file, its picture: the pause runs
    ASSERT_NE(textures().getAtlas("BGSkin"), nullptr);
    c->_dispose();
    EXPECT_EQ(c->numAtlasLoaders(), 0u);
    // 20 frames are 500 ms, far longer than the pause. A timer that outlived the disposal would
    // have asked for Graphics by then.
    runtime().step(20);
    EXPECT_TRUE(out.ready.empty());
    // Disposal is not a failure: neither ready nor a fault may be reported after it.
    EXPECT_EQ(out.faults, 0);
    EXPECT_FALSE(files().asked(std::string(BASE) + "kontext/Graphics/Graphics.xml"));
}

}  // namespace
