/*
 * Checks the tables that lead from a sprite's name to a static integer field, and the wrapper that
 * finds such a table by package, prefix and context and reads and writes the fields through it.
 * The fields are shared by the whole program, so their starting values are copied before the tests
 * run, and the tests that write to them use a fixture that resets them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "config/NamesClassWrapper.h"

using morvi::config::AnimationkontextNames;
using morvi::config::BitmapkontextNames;
using morvi::config::NamesClassWrapper;

namespace {

// Taken before any test runs: what the fields hold at program start.
std::map<std::string_view, std::int32_t> snapshot(const NamesClassWrapper::Fields& fields) {
    // Copies the number behind each pointer, so later writes to the fields do not reach the
    // snapshot. The keys are only views and need the names' text to live on.
    std::map<std::string_view, std::int32_t> values;
    for (const auto& [name, field] : fields) values[name] = *field;
    return values;
}
const auto bitmapAtStart = snapshot(BitmapkontextNames::_fields());
const auto animationAtStart = snapshot(AnimationkontextNames::_fields());

// Puts every field back as it was, whatever the test wrote.
struct NamesTest : ::testing::Test {
    // Runs even when a failed ASSERT leaves the test body early, so a value such as flare = 7
    // cannot reach the next test.
    void TearDown() override {
        for (const auto& [name, field] : BitmapkontextNames::_fields()) *field = -1;
        for (const auto& [name, field] : AnimationkontextNames::_fields()) *field = -1;
    }
};

TEST(NamesClasses, EveryFieldStartsAtMinusOne) {
    // Pins the size of the table: adding or removing a bitmap name means changing this number too.
    EXPECT_EQ(bitmapAtStart.size(), 305u);
    for (const auto& [name, value] : bitmapAtStart) EXPECT_EQ(value, -1) << name;
    ASSERT_EQ(animationAtStart.size(), 1u);
    EXPECT_EQ(animationAtStart.count("boomClassic_000"), 1u);
    for (const auto& [name, value] : animationAtStart) EXPECT_EQ(value, -1) << name;
}

TEST(NamesClasses, TheTableReachesTheFieldOfEachName) {
    const auto& fields = BitmapkontextNames::_fields();
    // Compares addresses, not values: fields that all hold -1 would look right even with a name
    // tied to the wrong one.
    const std::pair<std::string_view, std::int32_t*> samples[] = {
        {"achAura", &BitmapkontextNames::achAura},
        {"ConcentricRays", &BitmapkontextNames::ConcentricRays},
        {"count_0", &BitmapkontextNames::count_0},
        {"flare", &BitmapkontextNames::flare},
        {"Grid", &BitmapkontextNames::Grid},
        {"planRight_2", &BitmapkontextNames::planRight_2},
        {"starBigSmallstarBigArt", &BitmapkontextNames::starBigSmallstarBigArt},
        {"tile_white_ffffff_loading_left", &BitmapkontextNames::tile_white_ffffff_loading_left},
        {"world7Icon", &BitmapkontextNames::world7Icon},
        {"worldBgCompleted", &BitmapkontextNames::worldBgCompleted},
    };
    for (const auto& [name, field] : samples) {
        // Stops before at(), which throws on a missing name.
        ASSERT_EQ(fields.count(name), 1u) << name;
        EXPECT_EQ(fields.at(name), field) << name;
    }
    // One field per name: no two names share one.
    std::map<const std::int32_t*, std::string_view> owners;
    // emplace refuses a pointer that is already a key, so the second name of a shared field is the
    // one reported.
    for (const auto& [name, field] : fields) EXPECT_TRUE(owners.emplace(field, name).second) << name;
    EXPECT_EQ(AnimationkontextNames::_fields().at("boomClassic_000"), &AnimationkontextNames::boomClassic_000);
}

TEST_F(NamesTest, TheWrapperWritesAndReadsFieldsByName) {
    // The class name is prefix, context and "Names" joined: Bitmap + kontext + Names, inside the
    // package config.
    NamesClassWrapper bitmaps("config", "Bitmap", "kontext");
    EXPECT_EQ(bitmaps.qualifiedName(), "config::BitmapkontextNames");
    // The same address means the wrapper works on the class's own table, not on a copy.
    ASSERT_EQ(bitmaps.fields(), &BitmapkontextNames::_fields());
    bitmaps._setIndex("flare", 7);
    EXPECT_EQ(BitmapkontextNames::flare, 7);
    EXPECT_EQ(bitmaps._getIndex("flare"), 7);
    // A name without a field changes nothing.
    bitmaps._setIndex("noSuchSprite", 3);
    // -1 is the answer for a missing name and also the value of a field not yet set, so _getIndex
    // alone cannot tell the two apart.
    EXPECT_EQ(bitmaps._getIndex("noSuchSprite"), -1);
    bitmaps._setIndex("boomClassic_000", 4);
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, -1);

    NamesClassWrapper animations("config", "Animation", "kontext");
    EXPECT_EQ(animations.qualifiedName(), "config::AnimationkontextNames");
    animations._setIndex("boomClassic_000", 2);
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, 2);
    // flare is no animation name, so the 9 is dropped and the 7 written through the other wrapper
    // stays.
    animations._setIndex("flare", 9);
    EXPECT_EQ(BitmapkontextNames::flare, 7);
}

TEST_F(NamesTest, AnUnregisteredClassLeavesTheWrapperEmpty) {
    const struct {
        const char* package;
        const char* prefix;
        const char* context;
    } cases[] = {
        {"game", "Bitmap", "kontext"},
        {"config", "Sound", "kontext"},
        // The wrapper takes the context's base name; a quality suffix names no class.
        {"config", "Bitmap", "kontext@0.5"},
    };
    for (const auto& c : cases) {
        NamesClassWrapper wrapper(c.package, c.prefix, c.context);
        SCOPED_TRACE(wrapper.qualifiedName());
        EXPECT_EQ(wrapper.fields(), nullptr);
        wrapper._setIndex("flare", 5);
        EXPECT_EQ(wrapper._getIndex("flare"), -1);
        // Reads the field itself, since a wrapper without a table answers -1 whatever was written.
        EXPECT_EQ(BitmapkontextNames::flare, -1);
    }
}

}  // namespace
