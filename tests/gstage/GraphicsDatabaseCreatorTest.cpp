/*
 * Checks the way from sprite lists to a finished graphics database. Atlases are built from small
 * XML lists, handed to a GraphicsDatabaseCreator in order, and _createDb then sorts their sprites
 * into plain textures and animations. The ids it gives out also land in static fields of the two
 * names classes, which outlive a test, so the fixture resets them. The AtlasCreator tests cover
 * the step before that: which pictures and sprites are refused, and that a refusal leaves nothing
 * registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "AtlasTestFiles.h"
#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "gstage/AtlasCreator.h"
#include "gstage/AtlasSource.h"
#include "gstage/GraphicsDatabaseCreator.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"

using morvi::config::AnimationkontextNames;
using morvi::config::BitmapkontextNames;
using morvi::gstage::AtlasCreator;
using morvi::gstage::AtlasDefinition;
using morvi::gstage::AtlasSource;
using morvi::gstage::GraphicsDatabaseCreator;
using morvi::platform::IllegalOperationError;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// A built atlas of 8 x 8 sprites in a row, named in the given order.
std::shared_ptr<AtlasSource> built(AtlasCreator& creator, const std::string& atlas,
                                   const std::vector<std::string>& names) {
    auto definition = std::make_shared<AtlasDefinition>();
    // The definition owns the document; the pugi nodes below are only handles into it and are
    // valid as long as it lives.
    definition->_xml = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = definition->_xml->append_child("TextureAtlas");
    for (std::size_t i = 0; i < names.size(); ++i) {
        pugi::xml_node s = root.append_child("sprite");
        s.append_attribute("n").set_value(names[i].c_str());
        // Sixteen sprites of 8 fill a row of the 128 wide picture, so name 16 goes to (0, 8).
        // There is room for 256 names.
        s.append_attribute("x").set_value(static_cast<int>(i % 16) * 8);
        s.append_attribute("y").set_value(static_cast<int>(i / 16) * 8);
        s.append_attribute("w").set_value(8);
        s.append_attribute("h").set_value(8);
        definition->_texturesList.push_back(names[i]);
    }
    // The sides have to be powers of two, or _createAtlas throws.
    auto source = std::make_shared<AtlasSource>(definition, std::make_shared<morvi::platform::Picture>(solidPicture(128, 128)));
    // A source counts as built once _atlas is set; _addAtlasSources refuses it otherwise.
    source->_atlas = creator._createAtlas(atlas, *definition->_xml, *source->_atlasBitmapData, 1);
    return source;
}

// Ids carry the atlas name in front of the sprite name, so the expected lists also show which
// atlas a frame came from.
std::vector<std::string> frameIds(const morvi::config::IGraphicsDatabase::FrameList& frames) {
    std::vector<std::string> ids;
    for (const auto& f : frames) ids.push_back(f->id());
    return ids;
}

struct GraphicsDatabaseCreatorTest : ::testing::Test {
    NullScene scene;
    // Declared after scene because it is built from the scene's texture registry.
    AtlasCreator atlases{scene.renderer.textures()};
    // Reset before and after: ids left by an earlier test must not satisfy a check here, and ids
    // written here must not reach a later test.
    void SetUp() override { morvi::gstage::test::resetNames(); }
    void TearDown() override { morvi::gstage::test::resetNames(); }
};

TEST(GraphicsDatabaseCreatorNames, FramesEndInAnUnderscoreAndTwoOrThreeDigits) {
    struct Case {
        const char* name;
        bool frame;
    };
    // Something has to stand before the last underscore, so "_000" fails, while "a__01" passes
    // with "a_" in front. One digit or four are refused, as is a letter after the digits.
    for (const Case& c : {Case{"boomClassic_000", true}, Case{"boomClassic_042", true}, Case{"x_12", true},
                          Case{"count_0", false}, Case{"planRight_2", false}, Case{"_000", false},
                          Case{"a_1234", false}, Case{"a_12a", false}, Case{"boom000", false},
                          Case{"fishCross1_alien", false}, Case{"", false}, Case{"a__01", true}})
        EXPECT_EQ(GraphicsDatabaseCreator::isFrameName(c.name), c.frame) << c.name;
    // The key of an animation is the name of its frame 000. Only the last number is replaced, so
    // "fish_0_002" keeps its inner 0.
    EXPECT_EQ(GraphicsDatabaseCreator::animationName("boomClassic_017"), "boomClassic_000");
    EXPECT_EQ(GraphicsDatabaseCreator::animationName("fish_0_002"), "fish_0_000");
}

TEST(GraphicsDatabaseCreatorNames, NoNameOfTheNamesClassIsAFrame) {
    // Frames get no texture id, so a field here that was shaped like a frame name would be sorted
    // into an animation and miss its id.
    for (const auto& [name, field] : BitmapkontextNames::_fields())
        EXPECT_FALSE(GraphicsDatabaseCreator::isFrameName(name)) << name;
    for (const auto& [name, field] : AnimationkontextNames::_fields())
        EXPECT_TRUE(GraphicsDatabaseCreator::isFrameName(name)) << name;
}

TEST_F(GraphicsDatabaseCreatorTest, GroupsFramesIntoAnimationsInTheOrderTheyStart) {
    GraphicsDatabaseCreator creator(scene.renderer.textures(), "config", "kontext");
    // Sprites are taken atlas by atlas in list order. wave_000 opens animation 0 and
    // boomClassic_000 animation 1; the second atlas adds to both, then lost_000 opens 2 and
    // shy_0_000 opens 3.
    creator._addAtlasSources({
        {"BGSkin", built(atlases, "BGSkin", {"flare", "wave_000", "wave_01", "boomClassic_000"})},
        // Frames of one animation may sit in a later atlas; numbers past 99 still belong.
        {"Graphics", built(atlases, "Graphics",
                           {"boomClassic_002", "heart", "boomClassic_001", "wave_100", "lost_003", "lost_000",
                            "shy_0_000", "shy_0_001"})},
    });
    const auto db = creator._createDb();
    ASSERT_EQ(db->numAnimations(), 4);
    EXPECT_EQ(frameIds(db->_getAnimation(0)), (std::vector<std::string>{"BGSkin_wave_000", "BGSkin_wave_01",
                                                                        "Graphics_wave_100"}));
    // Frames keep the order in which they are listed and are not sorted by number, so 002 plays
    // before 001.
    EXPECT_EQ(frameIds(db->_getAnimation(1)), (std::vector<std::string>{"BGSkin_boomClassic_000",
                                                                        "Graphics_boomClassic_002",
                                                                        "Graphics_boomClassic_001"}));
    // A frame listed before its first frame is left out.
    EXPECT_EQ(frameIds(db->_getAnimation(2)), (std::vector<std::string>{"Graphics_lost_000"}));
    EXPECT_EQ(frameIds(db->_getAnimation(3)), (std::vector<std::string>{"Graphics_shy_0_000", "Graphics_shy_0_001"}));
    // The field named after the first frame receives the animation's id.
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, 1);
    // Only plain sprites have texture ids and names.
    EXPECT_EQ(db->numTextures(), 2);
    // Texture ids count plain sprites only, across atlases: the frames between flare and heart use
    // up no number.
    EXPECT_EQ(BitmapkontextNames::flare, 0);
    EXPECT_EQ(BitmapkontextNames::heart, 1);
    EXPECT_EQ(db->_getTextureByString("wave_000"), nullptr);
    // The tables are fixed once handed out.
    EXPECT_THROW(db->_addTexture("late", db->_getTexture(0)), IllegalOperationError);
    EXPECT_THROW(db->_addAnimation({}), IllegalOperationError);
    // A creator makes one database; a second call throws.
    EXPECT_THROW(creator._createDb(), IllegalOperationError);
}

TEST_F(GraphicsDatabaseCreatorTest, ALaterFirstFrameStartsItsAnimationAfresh) {
    GraphicsDatabaseCreator creator(scene.renderer.textures(), "config", "kontext");
    creator._addAtlasSources({
        {"BGSkin", built(atlases, "BGSkin", {"boomClassic_000", "boomClassic_001", "wave_000"})},
        {"Graphics", built(atlases, "Graphics", {"boomClassic_000", "boomClassic_001", "boomClassic_002"})},
    });
    // The second boomClassic_000 drops the animation begun in BGSkin and opens a new one at the
    // end of the list. That moves wave_000 up to id 0 and gives boomClassic id 1, with none of the
    // BGSkin frames left in it.
    const auto db = creator._createDb();
    ASSERT_EQ(db->numAnimations(), 2);
    EXPECT_EQ(frameIds(db->_getAnimation(0)), (std::vector<std::string>{"BGSkin_wave_000"}));
    EXPECT_EQ(AnimationkontextNames::boomClassic_000, 1);
    EXPECT_EQ(frameIds(db->_getAnimation(1)), (std::vector<std::string>{"Graphics_boomClassic_000",
                                                                        "Graphics_boomClassic_001",
                                                                        "Graphics_boomClassic_002"}));
}

TEST_F(GraphicsDatabaseCreatorTest, AnAtlasThatIsNotBuiltIsRefused) {
    GraphicsDatabaseCreator creator(scene.renderer.textures(), "config", "kontext");
    auto source = built(atlases, "BGSkin", {"flare"});
    source->_atlas.reset();
    // The refusal comes when sources are added, before a database is made.
    EXPECT_THROW(creator._addAtlasSources({{"BGSkin", source}}), IllegalOperationError);
}

TEST(AtlasCreator, PowerOfTwoSides) {
    // 1 << 30 is the largest power of two a 32-bit int can hold.
    for (int size : {1, 2, 4, 512, 1024, 2048, 1 << 30}) EXPECT_TRUE(AtlasCreator::isPowerOfTwo(size)) << size;
    // Zero and negative sizes need a check of their own: the usual bit test n & (n - 1) also
    // yields 0 for 0.
    for (int size : {0, -1, -2, 3, 6, 48, 1000, 1023, 1025}) EXPECT_FALSE(AtlasCreator::isPowerOfTwo(size)) << size;

    NullScene s;
    AtlasCreator creator(s.renderer.textures());
    pugi::xml_document xml;
    // A root without sprites, so that the picture's size alone decides the outcome.
    xml.append_child("TextureAtlas");
    // Caught by hand because EXPECT_THROW would check the type but not the message. One bad side
    // is enough: 512 is fine, 1000 is not.
    try {
        creator._createAtlas("Graphics", xml, solidPicture(1000, 512), 1);
        FAIL() << "a 1000 x 512 picture was accepted";
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Atlas bitmap needs to have power of 2 size.");
    }
    EXPECT_EQ(s.renderer.textures().getAtlas("Graphics"), nullptr);
    // The name is still free after the refusal, and the sides need not be equal.
    EXPECT_NE(creator._createAtlas("Graphics", xml, solidPicture(1024, 512), 1), nullptr);
}

TEST(AtlasCreator, ABadSpriteLeavesNoHalfBuiltAtlas) {
    NullScene s;
    AtlasCreator creator(s.renderer.textures());
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(R"(<a><sprite n="one" x="0" y="0" w="8" h="8"/>
                                    <sprite n="two" x="60" y="0" w="8" h="8"/></a>)"));
    // Sprite "two" reaches from 60 to 68, past a 64 wide picture but inside a 128 wide one. The
    // message names the sprite that does not fit.
    EXPECT_NE(AtlasCreator::checkSprites(xml, 64, 64).find("\"two\""), std::string::npos);
    EXPECT_EQ(AtlasCreator::checkSprites(xml, 128, 64), "");
    EXPECT_THROW(creator._createAtlas("Graphics", xml, solidPicture(64, 64), 1), IllegalOperationError);
    EXPECT_EQ(s.renderer.textures().getAtlas("Graphics"), nullptr);
    // Sprite "one" fits and is listed first, so a build that stopped at "two" without cleaning up
    // would leave this texture behind.
    EXPECT_EQ(s.renderer.textures().getTexture("Graphics_one"), nullptr);
}

}  // namespace
