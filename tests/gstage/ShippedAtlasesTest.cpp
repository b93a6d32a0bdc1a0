// The atlases the build writes beside the game: both qualities load, and every
// name the game asks for is in each.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AtlasTestFiles.h"
#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "gstage/GTexture.h"
#include "gstage/TextureCreator.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"

#ifndef MORVI_ATLAS_DIR
#error "MORVI_ATLAS_DIR names the built atlases"
#endif

using morvi::config::AnimationkontextNames;
using morvi::config::BitmapkontextNames;
using morvi::gstage::GTexture;
using morvi::gstage::TextureCreator;
namespace fs = std::filesystem;
namespace platform = morvi::platform;

namespace {

// Untrimmed sprite size times the scale factor, so the two qualities can be compared. A sprite 40
// wide in the half-size atlas, loaded with factor 2, counts as 80.
struct Size {
    std::int32_t width, height;  // design pixels
};

// What one load gave. It is filled by value because the database is disposed before the function
// returns. When ready stays false, problems holds at least one line and the other members stay
// empty.
struct Loaded {
    bool ready = false;
    std::map<std::string, Size> sprites;  // the names the game asks for that the atlases hold
    std::vector<std::string> missing;
    std::size_t boomFrames = 0;
    std::vector<std::string> problems;  // anything but missing art
};

Loaded loadQuality(const std::string& context, double scaleFactor) {
    // The name fields are static and outlive a load. An index left by the other quality would make
    // a sprite that is absent here look present.
    morvi::gstage::test::resetNames();
    Loaded result;
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer(runtime.stage());
    platform::AssetLoader files(runtime);
    platform::SdlPictureDecoder decoder;
    std::vector<std::string> uncaught;
    runtime.uncaughtError.add([&](const std::string& what) { uncaught.push_back(what); });
    TextureCreator creator(runtime, files, renderer.textures(), decoder, true);
    std::shared_ptr<morvi::config::IGraphicsDatabase> db;
    int faults = 0;
    creator._ready().add([&](const std::shared_ptr<morvi::config::IGraphicsDatabase>& d) { db = d; });
    creator._fault().add([&] { ++faults; });
    // Two atlases at a time, with a 60 ms pause after each.
    creator._load("config", "asset/output/atlases/", context, 2, 60, scaleFactor);
    // An uncaught error may leave the load pending with neither ready nor a fault, so it has to
    // end the loop as well. The step count bounds a load that reports nothing at all.
    for (int i = 0; i < 2000 && !db && faults == 0 && uncaught.empty(); ++i) runtime.step();
    if (faults > 0) result.problems.push_back(context + ": a file failed to load (see stderr)");
    for (const std::string& u : uncaught) result.problems.push_back(context + ": " + u);
    if (!db) {
        if (result.problems.empty()) result.problems.push_back(context + ": never became ready");
        return result;
    }
    result.ready = true;
    for (const auto& [name, field] : BitmapkontextNames::_fields()) {
        // Texture indexes start at 0 and an unfilled field holds -1, so a negative value means no
        // atlas has the name. The lookup below would throw on it.
        if (*field < 0) {
            result.missing.emplace_back(name);
            continue;
        }
        const auto& t = *db->_getTexture(*field);
        // The index in the field and the lookup by name are two ways to one texture, and both must
        // lead to the same object.
        if (db->_getTextureByString(std::string(name)) != db->_getTexture(*field))
            result.problems.push_back(context + ": " + std::string(name) + " is not the texture of its field");
        if (t.scaleFactor() != scaleFactor) result.problems.push_back(context + ": " + std::string(name) + " scale");
        result.sprites[std::string(name)] = Size{GTexture::_originalWidth(t), GTexture::_originalHeight(t)};
    }
    // Frames are kept as an animation and take no texture index, so this name needs a lookup of
    // its own. The first frame's field stands for the whole sequence.
    if (AnimationkontextNames::boomClassic_000 < 0)
        result.missing.emplace_back("boomClassic_000 (animation)");
    else
        result.boomFrames = db->_getAnimation(AnimationkontextNames::boomClassic_000).size();
    // Sizes and the frame count are copied by now. The names are reset too, so that no index into
    // the disposed database stays behind for a later test.
    db->_dispose();
    morvi::gstage::test::resetNames();
    return result;
}

TEST(ShippedAtlases, BothQualitiesHoldEveryNameTheGameAsksFor) {
    const fs::path atlases = MORVI_ATLAS_DIR;
    // Checked before the variable is set, so a failure here leaves nothing to undo.
    ASSERT_TRUE(fs::exists(atlases / "kontext" / "kontext.xml")) << atlases;
    // The game's files lie under <root>/asset/output/atlases.
    setenv("MORVI_ASSET_ROOT", atlases.parent_path().parent_path().parent_path().c_str(), 1);

    struct Quality {
        std::string context;
        double scaleFactor;
        Loaded loaded;
    };
    // The half-size pictures go with factor 2, which brings their sizes back to design pixels.
    std::vector<Quality> qualities = {{"kontext", 1, {}}, {"kontext@0.5", 2, {}}};
    for (Quality& q : qualities) q.loaded = loadQuality(q.context, q.scaleFactor);
    // Unset before the next assertion, because a failing ASSERT returns at once and would leave
    // the variable to later tests.
    unsetenv("MORVI_ASSET_ROOT");

    std::string problems, missing;
    for (const Quality& q : qualities) {
        for (const std::string& p : q.loaded.problems) problems += "\n  " + p;
        if (q.loaded.missing.empty()) continue;
        missing += "\n  " + q.context + " (" + std::to_string(q.loaded.missing.size()) + "):";
        for (const std::string& name : q.loaded.missing) missing += " " + name;
    }
    // Stops here because sizes from a failed load mean nothing. Missing names wait until the end,
    // so that size differences are reported in the same run.
    ASSERT_TRUE(problems.empty()) << "the atlases do not load:" << problems;

    // Both qualities draw each sprite at the same design size, give or take
    // the pixel a half-size picture rounds away, and the explosion alike.
    const Loaded& full = qualities[0].loaded;
    const Loaded& half = qualities[1].loaded;
    for (const auto& [name, size] : full.sprites) {
        const auto it = half.sprites.find(name);
        // A sprite absent from the half-size set is already in that set's missing list. One absent
        // from the full set is not walked here but stands in the full set's list.
        if (it == half.sprites.end()) continue;
        // A picture 15 wide halves to 7 or 8, which comes back as 14 or 16.
        EXPECT_LE(std::abs(it->second.width - size.width), 2) << name;
        EXPECT_LE(std::abs(it->second.height - size.height), 2) << name;
    }
    EXPECT_EQ(full.boomFrames, half.boomFrames);
    EXPECT_TRUE(missing.empty()) << "sprites missing from the atlases:" << missing;
}

}  // namespace
