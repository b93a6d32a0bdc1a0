/*
 * Picks sound names by id from the base table and from the six skin tables, with a prepared random
 * source in place of chance so that results are exact. Evenly stepped numbers show how often each
 * name comes up, and constant numbers let two tables be compared pick by pick. Together the tests
 * show that skins differ from the base in two fish sounds and share the other ids from 0 to 31,
 * with 9 giving no name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "soundEngine/defs/SoundFactory.h"
#include "soundEngine/defs/skin/SoundFactoryAlien.h"
#include "soundEngine/defs/skin/SoundFactoryCandy.h"
#include "soundEngine/defs/skin/SoundFactoryClassic.h"
#include "soundEngine/defs/skin/SoundFactoryPoop.h"
#include "soundEngine/defs/skin/SoundFactoryShape.h"
#include "soundEngine/defs/skin/SoundFactoryTechnic.h"

using namespace morvi::soundEngine;

namespace {

// Random numbers stepping evenly through [0, 1), `steps` of them per round.
struct EvenRandom {
    int steps;
    int i = 0;
    // With 9 steps this gives 0, 1/9, up to 8/9 and then 0 again, staying below 1. Without the
    // cast the whole-number division would give 0 each time.
    double operator()() { return static_cast<double>(i++ % steps) / steps; }
};

std::unique_ptr<SoundFactory> table(const std::string& skin, SoundFactory::Random random) {
    if (skin == "CLASSIC") return std::make_unique<SoundFactoryClassic>(random);
    if (skin == "TECHNIC") return std::make_unique<SoundFactoryTechnic>(random);
    if (skin == "ALIEN") return std::make_unique<SoundFactoryAlien>(random);
    if (skin == "POOP") return std::make_unique<SoundFactoryPoop>(random);
    if (skin == "CANDY") return std::make_unique<SoundFactoryCandy>(random);
    // "SHAPES" is not tested for: a name not matched above gets this table.
    return std::make_unique<SoundFactoryShape>(random);
}

// How often each name came out of `draws` picks of the id.
std::map<std::string, int> picks(const SoundFactory& f, std::int32_t id, int draws) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[f._getSoundID(id)];
    return counts;
}

const std::vector<std::string> kSkins = {"CLASSIC", "TECHNIC", "ALIEN", "POOP", "CANDY", "SHAPES"};
// The suffix can't be derived from the skin's name: TECHNIC uses the classic fish sounds, and
// SHAPES has the singular "shape".
const std::map<std::string, std::string> kFishSuffix = {{"CLASSIC", "classic"}, {"TECHNIC", "classic"},
                                                        {"ALIEN", "alien"},     {"POOP", "poop"},
                                                        {"CANDY", "candy"},     {"SHAPES", "shape"}};

}  // namespace

TEST(SoundFactory, FishSoundsOfEachSkinAreEquallyLikely) {
    for (const std::string& skin : kSkins) {
        SCOPED_TRACE(skin);
        const std::string suffix = kFishSuffix.at(skin);
        // POOP has a fourth grow sound.
        const int grows = skin == "POOP" ? 4 : 3;
        // Three steps for each name make the counts come out even. For POOP that is 12 steps,
        // where 0, 1/12 and 2/12 pick the first name, 3/12 to 5/12 the second, and so on.
        const auto growTable = table(skin, EvenRandom{grows * 3});
        std::map<std::string, int> expected;
        for (int v = 1; v <= grows; ++v) expected["fishGrow" + std::to_string(v) + "_" + suffix] = 3;
        // Whole maps are compared, so a name that does not belong fails the test just as a wrong
        // count does.
        EXPECT_EQ(picks(*growTable, SoundFactory::FISH_GLOW_UP, grows * 3), expected);

        const auto burstTable = table(skin, EvenRandom{9});
        expected.clear();
        for (int v = 1; v <= 3; ++v) expected["fishExplosion" + std::to_string(v) + "_" + suffix] = 3;
        EXPECT_EQ(picks(*burstTable, SoundFactory::FISH_EXPLOSION, 9), expected);
    }
}

TEST(SoundFactory, SkinsShareEveryOtherIdWithTheBaseTable) {
    const SoundFactory base([] { return 0.0; });
    std::vector<std::int32_t> ids;
    // Id 9 has no list and would fail the check for a name; the two fish ids are where skins
    // differ.
    for (std::int32_t id = 0; id <= 31; ++id)
        if (id != 9 && id != SoundFactory::FISH_EXPLOSION && id != SoundFactory::FISH_GLOW_UP) ids.push_back(id);
    for (const std::string& skin : kSkins) {
        SCOPED_TRACE(skin);
        // The two ends and the middle of the range, so that 0.999 reaches the last name of a list.
        // Both tables get the same number and must pick alike.
        for (const double r : {0.0, 0.5, 0.999}) {
            const auto t = table(skin, [r] { return r; });
            const SoundFactory same([r] { return r; });
            for (const std::int32_t id : ids) {
                EXPECT_FALSE(t->_getSoundID(id).empty()) << id;
                EXPECT_EQ(t->_getSoundID(id), same._getSoundID(id)) << id;
            }
        }
        // Skins with their own fish sounds still use the classic combo voice.
        EXPECT_EQ(table(skin, [] { return 0.0; })->_getSoundID(SoundFactory::COMBO_VOICE_1), "combo1Voice_classic");
    }
    EXPECT_EQ(base._getSoundID(SoundFactory::SUPERWEAPON_3_EXPLOSION), "boost3_explostion");
}

TEST(SoundFactory, LevelStartGivesEitherOfItsTwoNamesInEverySkin) {
    for (const std::string& skin : kSkins) {
        SCOPED_TRACE(skin);
        const auto t = table(skin, EvenRandom{2});
        // Two steps give 0, 0.5, 0, 0.5, so four draws take each name twice.
        EXPECT_EQ(picks(*t, SoundFactory::LEVEL_START, 4),
                  (std::map<std::string, int>{{"levelStart", 2}, {"levelStart2", 2}}));
    }
}

TEST(SoundFactory, IdWithoutAListGivesNoName) {
    const SoundFactory base([] { return 0.5; });
    // A gap inside the range, one below it, one just past the last id 31 and one far off: each
    // gives an empty name and none throws.
    for (const std::int32_t id : {9, -1, 32, 1000}) EXPECT_EQ(base._getSoundID(id), "") << id;
}
