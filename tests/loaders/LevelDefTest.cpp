// The level tree's binary database form and XML form, written and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "loaders/LevelLoaderBin.h"
#include "loaders/vo/levelDef/LevelVO.h"
#include "loaders/LevelTreeCompare.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/Zlib.h"
#include "support/Joined.h"
#include "support/LevelTreeFixture.h"

using namespace morvi::loaders;
using morvi::loaders::test::expectSameTree;
using morvi::loaders::test::xmlText;
using morvi::platform::ByteArray;
using morvi::platform::Zlib;
using morvi::testsupport::LevelTreeFixture;
using morvi::testsupport::joined;

namespace {

// A malformed literal fails the test here but still returns the document, so the caller goes on
// with whatever pugixml kept. The shared pointer matters because nodes and attributes point into
// the document and are only valid while it lives.
std::shared_ptr<pugi::xml_document> parse(const char* text) {
    auto document = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(document->load_string(text));
    return document;
}

// Fills only the name and the XML, as a level has before it is written. _levelByteArray stays
// null, so the binary writer has to take the content from _levelXML.
std::shared_ptr<LevelDef> level(const std::string& name, const char* xml) {
    auto l = std::make_shared<LevelDef>();
    l->_fileName = name;
    l->_levelXML = parse(xml);
    return l;
}

// A grouped category: two worlds of groups with their lives.
CategoryList groupedTree() {
    // In each world, group g gets 5 - g lives and g + 1 levels: lives 5, 4, 3 with 1, 2 and 3
    // levels. The differing numbers make swapped or dropped groups visible. Both worlds use the
    // same file names, so a level is told apart by its place in the tree and not by its name.
    auto category = std::make_shared<CategoryDef>();
    category->_type = CategoryDef::TYPE_TARSK;
    category->_categoryID = "tarsk";
    for (int w = 0; w < 2; ++w) {
        auto world = std::make_shared<WorldDef>();
        world->_type = "playAble";
        world->_iconID = "tarsk_" + std::to_string(w);
        for (int g = 0; g < 3; ++g) {
            auto group = std::make_shared<GroupLevelsDef>();
            group->_life = 5 - g;
            for (int j = 0; j < g + 1; ++j)
                group->_levels.push_back(level(joined("g", g, "_", j, ".xml"),
                                               "<level gridX=\"4\" gridY=\"5\"><settings id=\"1\"/></level>"));
            world->_group.push_back(group);
        }
        category->_worlds.push_back(world);
    }
    return {category};
}

// Takes the whole path of a database file: the tree becomes content bytes, these are compressed,
// and decodeDatabaseFile inflates and reads them. Tests that damage the content itself call
// _readExternalObject directly, which works on the bytes before compression.
std::optional<CategoryList> roundTrip(const CategoryList& tree, std::string* error = nullptr) {
    const auto file = Zlib::compress(LevelLoaderBin::_writeExternalObject(tree));
    EXPECT_TRUE(file);
    return LevelLoaderBin::decodeDatabaseFile(*file, error);
}

// Gives content that holds the leading count and nothing after it, so a reader that expects even
// one category runs out of bytes.
ByteArray countOnly(std::int32_t count) {
    morvi::platform::Amf3Writer w;
    w.writeInt(count);
    return w.take();
}

// A category whose one world is a group.
class ForgedCategory : public morvi::platform::IExternalizable {
public:
    // Writes under CategoryDef's alias, so the reader takes the body for a real category. The
    // fields must keep the order type, id, world count, worlds; otherwise the read would fail
    // before it reaches the group.
    std::string_view alias() const override { return CategoryDef::ALIAS; }
    void writeExternal(morvi::platform::Amf3Writer& out) const override {
        out.writeInt(0);
        out.writeUTF("c");
        out.writeInt(1);
        out.writeObject(std::make_shared<GroupLevelsDef>());
    }
    // Objects of this class are only written here, so there is nothing to restore.
    void readExternal(morvi::platform::Amf3Reader&) override {}
};

// One category in the count and one object behind it, so the wrong class in the world slot is the
// only thing out of place.
ByteArray forgedCategory() {
    morvi::platform::Amf3Writer w;
    w.writeInt(1);
    w.writeObject(std::make_shared<ForgedCategory>());
    return w.take();
}

std::size_t occurrences(const ByteArray& haystack, std::string_view needle) {
    std::size_t n = 0;
    // The search resumes one byte after the start of the last match, not after its end, so
    // overlapping matches count too. A search that finds nothing returns the end, which stops the
    // loop.
    for (auto it = haystack.begin();
         (it = std::search(it, haystack.end(), needle.begin(), needle.end())) != haystack.end(); ++it)
        ++n;
    return n;
}

}  // namespace

TEST(LevelDatabase, ShippedShapeRoundTripsThroughTheCompressedFile) {
    const CategoryList tree = LevelTreeFixture::build();
    std::string error;
    const auto back = roundTrip(tree, &error);
    ASSERT_TRUE(back) << error;
    // Read back: stored bytes only, no XML until first use.
    const LevelDef& first = *(*back)[0]->_worlds[0]->_levels[0];
    // Both fields are read directly, since levelXML() would decode the bytes and hide whether
    // reading had already done so. They are checked before the tree comparison for the same
    // reason.
    EXPECT_TRUE(first._levelByteArray);
    EXPECT_FALSE(first._levelXML);
    expectSameTree(tree, *back);
    EXPECT_EQ((*back)[0]->_worlds[6]->_type, "comingSoon");
}

TEST(LevelDatabase, GroupedCategoryKeepsGroupsLivesAndLevels) {
    const CategoryList tree = groupedTree();
    std::string error;
    const auto back = roundTrip(tree, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ((*back)[0]->_worlds[1]->_group.size(), 3u);
    // The third group was built with 5 - 2 = 3 lives.
    EXPECT_EQ((*back)[0]->_worlds[1]->_group[2]->_life, 3);
    // Groups and loose levels are separate lists of a world; levels inside groups must not turn up
    // in _levels.
    EXPECT_TRUE((*back)[0]->_worlds[1]->_levels.empty());
    expectSameTree(tree, *back);
}

TEST(LevelDatabase, ZeroAndNegativeCountsGiveNoCategories) {
    // A count of zero or less means an empty list and not an error, so the optional holds a value.
    // INT_MIN is the extreme case: a reader that negated it or turned it into an unsigned size
    // would go wrong there.
    for (std::int32_t count : {0, -1, INT_MIN}) {
        SCOPED_TRACE(count);
        const ByteArray content = countOnly(count);
        const auto categories = LevelLoaderBin::_readExternalObject(content);
        ASSERT_TRUE(categories);
        EXPECT_TRUE(categories->empty());
    }
}

// A world without groups and levels must still carry its own two strings, as the comingSoon world
// of the shipped tree does.
TEST(LevelDatabase, EmptyWorldKeepsItsTypeAndIcon) {
    auto category = std::make_shared<CategoryDef>();
    category->_categoryID = "c";
    auto world = std::make_shared<WorldDef>();
    world->_type = "comingSoon";
    world->_iconID = "soon";
    category->_worlds = {world};
    const auto back = roundTrip({category});
    ASSERT_TRUE(back);
    const WorldDef& w = *(*back)[0]->_worlds.at(0);
    EXPECT_EQ(w._type, "comingSoon");
    EXPECT_EQ(w._iconID, "soon");
    EXPECT_TRUE(w._group.empty());
    EXPECT_TRUE(w._levels.empty());
}

TEST(LevelDatabase, LevelXmlIsDecodedOnFirstUseOnly) {
    auto category = std::make_shared<CategoryDef>();
    auto world = std::make_shared<WorldDef>();
    world->_levels = {level("a.xml", "<level gridX=\"7\"><settings id=\"2\"/></level>")};
    category->_worlds = {world};
    const auto back = roundTrip({category});
    ASSERT_TRUE(back);
    LevelDef& l = *(*back)[0]->_worlds[0]->_levels[0];
    // Copies the shared pointer and not the bytes, so the later comparison shows that the level
    // still holds the very same buffer.
    const auto stored = l._levelByteArray;
    const auto& xml = l.levelXML();
    ASSERT_TRUE(xml);
    EXPECT_EQ(l._levelXML, xml);
    EXPECT_EQ(xml->document_element().attribute("gridX").as_int(), 7);
    // The address is compared because a second decode would give an equal document at another
    // place, which a comparison of the text could not tell apart.
    const pugi::xml_document* firstDecode = xml.get();
    EXPECT_EQ(l.levelXML().get(), firstDecode);  // the same object, not decoded again
    EXPECT_EQ(l._levelByteArray, stored);        // the stored bytes stay

    // Bytes that hold no XML: null, reported once, not retried.
    LevelDef broken;
    broken._fileName = "broken.xml";
    // In AMF3 0x04 marks an integer, here the value 1. The bytes decode without trouble but give
    // no XML, so the failure comes from the kind of value and not from a cut input.
    broken._levelByteArray = std::make_shared<const ByteArray>(ByteArray{0x04, 0x01});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(broken.levelXML());
    EXPECT_FALSE(broken.levelXML());
    const std::string log = testing::internal::GetCapturedStderr();
    // Two calls, one line break: the first failure is remembered, and asking again does not fill
    // the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("morvi [levels] level broken.xml:"), std::string::npos) << log;
}

TEST(LevelDatabase, WrittenContentStartsWithTheCountAndTheCategoryTraits) {
    CategoryList tree = LevelTreeFixture::build();
    // The fixture tree brings the category with worlds and loose levels, groupedTree the one with
    // groups, so the content holds all four classes.
    tree.push_back(groupedTree()[0]);
    const ByteArray content = LevelLoaderBin::_writeExternalObject(tree);
    const std::string_view alias = CategoryDef::ALIAS;
    ASSERT_EQ(alias.size(), 37u);
    // The count 2 as four big-endian bytes, then 0x0A for an object and 0x07 for an externalizable
    // class whose traits follow inline. The alias length is shifted left with the low bit set to
    // say that the text is inline: 37 * 2 + 1 = 75.
    ByteArray expected = {0, 0, 0, 2, 0x0A, 0x07, (37 << 1) | 1};
    expected.insert(expected.end(), alias.begin(), alias.end());
    // The category body: type 0 in four bytes, the id with a two-byte length of 7, then the world
    // count 7. These are plain fields without AMF3 markers, unlike the objects around them.
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 7, 'c', 'l', 'a', 's', 's', 'i', 'c', 0, 0, 0, 7});
    ASSERT_GE(content.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), content.begin()));
    // Traits are written once per category value: every category starts fresh tables.
    EXPECT_EQ(occurrences(content, CategoryDef::ALIAS), 2u);
    // The two categories hold 7 and 2 worlds, yet the alias appears twice: the first world of a
    // category spells it out and the later ones refer back to it. Only the second category has
    // groups, hence a single group alias.
    EXPECT_EQ(occurrences(content, WorldDef::ALIAS), 2u);
    EXPECT_EQ(occurrences(content, GroupLevelsDef::ALIAS), 1u);
    // The level alias is a prefix of the others; standing alone it is followed by a body.
    const std::string levelTraits = std::string(1, static_cast<char>((25 << 1) | 1)) + std::string(LevelDef::ALIAS);
    EXPECT_EQ(occurrences(content, levelTraits), 2u);
}

TEST(LevelDatabase, WritingALevelWithoutXmlIsAProgrammingError) {
    auto c = std::make_shared<CategoryDef>();
    auto w = std::make_shared<WorldDef>();
    auto l = std::make_shared<LevelDef>();
    l->_fileName = "bytes_only.xml";
    w->_levels = {l};
    c->_worlds = {w};
    // The level has neither XML nor stored bytes. The writer throws here, while the readers report
    // bad input through their error string and an empty result.
    EXPECT_THROW(LevelLoaderBin::_writeExternalObject({c}), morvi::platform::IllegalOperationError);
}

TEST(LevelDatabase, DamagedContentFailsCleanly) {
    // Small but complete: a category, a world with a group and a level, a level in the group.
    auto tree = groupedTree();
    // The tree is trimmed because the loop below reads the content once for every byte in it, so
    // the work grows with the square of the size.
    tree[0]->_worlds.resize(1);
    tree[0]->_worlds[0]->_group.resize(2);
    tree[0]->_worlds[0]->_levels.push_back(level("plain.xml", "<level/>"));
    const ByteArray content = LevelLoaderBin::_writeExternalObject(tree);
    // Shows that the undamaged content reads, so the failures below come from the damage.
    ASSERT_TRUE(LevelLoaderBin::_readExternalObject(content));
    // Tries every proper prefix, from no bytes up to one byte short. The counts and lengths stand
    // before what they describe, so each cut leaves something promised but absent.
    for (std::size_t cut = 0; cut < content.size(); ++cut) {
        std::string error;
        EXPECT_FALSE(LevelLoaderBin::_readExternalObject(std::span(content.data(), cut), &error)) << cut;
        EXPECT_FALSE(error.empty());
    }

    struct Case {
        const char* name;
        ByteArray content;
        const char* reason;
    };
    auto withTail = [&](std::initializer_list<std::uint8_t> tail) {
        ByteArray b = content;
        b.insert(b.end(), tail);
        return b;
    };
    // Overwrites the first match in place and changes no length byte, so both texts must have the
    // same length. WorldDef and WorldDeX fit: the reader gets the whole alias and fails on looking
    // it up, not on its size.
    auto replaced = [&](std::string_view from, std::string_view to) {
        ByteArray b = content;
        auto it = std::search(b.begin(), b.end(), from.begin(), from.end());
        EXPECT_NE(it, b.end());
        std::copy(to.begin(), to.end(), it);
        return b;
    };
    // Writes a valid start, meaning count 1, the object marker and the category traits, and leaves
    // the body to the case. A body of 0,0,0,0 then 0,1,'c' then 0,0,0,1 reads as type 0, id "c"
    // and one world; the bytes after it stand where that world belongs.
    auto category = [](std::initializer_list<std::uint8_t> body) {
        morvi::platform::Amf3Writer w;
        w.writeInt(1);
        ByteArray b = w.take();
        const std::string_view alias = CategoryDef::ALIAS;
        b.insert(b.end(), {0x0A, 0x07, (37 << 1) | 1});
        b.insert(b.end(), alias.begin(), alias.end());
        b.insert(b.end(), body);
        return b;
    };
    // In the hand-written bodies 0x01 is AMF3 null and 0x04 0x05 the integer 5. 0x0A 0x00 is an
    // object reference to index 0, the category that is still being read. The huge count is
    // 2147483647 with nothing behind it, and the long UTF claims 65535 bytes but has one.
    const std::vector<Case> cases = {
        {"bytes after the last category", withTail({0x01}), "bytes after the last category"},
        {"unknown alias", replaced("Tarsk.loaders.vo.levelDef.WorldDef", "Tarsk.loaders.vo.levelDef.WorldDeX"),
         "unknown class alias \"Tarsk.loaders.vo.levelDef.WorldDeX\""},
        {"a group where a world belongs", forgedCategory(), "expected a world"},
        {"null where a world belongs", category({0, 0, 0, 0, 0, 1, 'c', 0, 0, 0, 1, 0x01}), "expected a world"},
        {"a number where a world belongs", category({0, 0, 0, 0, 0, 1, 'c', 0, 0, 0, 1, 0x04, 0x05}),
         "expected a world"},
        {"the category inside itself", category({0, 0, 0, 0, 0, 1, 'c', 0, 0, 0, 1, 0x0A, 0x00}), "refers to itself"},
        {"a huge world count", category({0, 0, 0, 0, 0, 1, 'c', 0x7F, 0xFF, 0xFF, 0xFF}), "truncated"},
        {"a UTF longer than the input", category({0, 0, 0, 0, 0xFF, 0xFF, 'c'}), "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(LevelLoaderBin::_readExternalObject(c.content, &error));
        // Checks a part of the message, so the text around the reason may change. It also proves
        // that the case failed for its own reason and not at an earlier step.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LevelDatabase, XmlFormWritesGroupsFirstAndReadsEitherOrder) {
    auto tree = groupedTree();
    tree[0]->_worlds[0]->_levels.push_back(level("loose.xml", "<level gridX=\"2\"/>"));
    const auto document = LevelLoaderBin::_writeExternalXML(tree);
    const pugi::xml_node root = document->document_element();
    EXPECT_STREQ(root.name(), "LevelBinLoader");
    const pugi::xml_node category = root.child("CategoryDef");
    EXPECT_EQ(category.attribute("_type").as_int(), 1);
    EXPECT_STREQ(category.attribute("_categoryID").value(), "tarsk");
    const pugi::xml_node world = category.child("WorldDef");
    // The world's attributes are called type and iconID without an underscore, while those of
    // categories, groups and levels have one. Reader and writer must agree on these names.
    EXPECT_STREQ(world.attribute("type").value(), "playAble");
    EXPECT_STREQ(world.attribute("iconID").value(), "tarsk_0");
    std::vector<std::string> order;
    for (pugi::xml_node child : world.children()) order.push_back(child.name());
    EXPECT_EQ(order, (std::vector<std::string>{"GroupLevelsDef", "GroupLevelsDef", "GroupLevelsDef", "LevelDef"}));
    EXPECT_EQ(world.child("GroupLevelsDef").attribute("_life").as_int(), 5);
    EXPECT_STREQ(world.child("LevelDef").attribute("_fileName").value(), "loose.xml");
    EXPECT_EQ(world.child("LevelDef").child("level").attribute("gridX").as_int(), 2);

    const CategoryList back = LevelLoaderBin::_readExternalXML(*document);
    expectSameTree(tree, back);
    // Levels from the XML form get their document directly and have no stored bytes.
    EXPECT_FALSE(back[0]->_worlds[0]->_levels[0]->_levelByteArray);

    // Levels before groups read as the same world; absent attributes read as 0 and "".
    const auto reordered = parse(
        "<LevelBinLoader><CategoryDef><WorldDef type=\"playAble\">"
        "<LevelDef _fileName=\"a.xml\"><level gridX=\"1\"/></LevelDef>"
        "<GroupLevelsDef _life=\"4\"><LevelDef _fileName=\"b.xml\"><level/></LevelDef></GroupLevelsDef>"
        "<LevelDef><level/></LevelDef>"
        "</WorldDef></CategoryDef></LevelBinLoader>");
    // The reader takes the root element here and the whole document above; both must lead to the
    // same categories.
    const CategoryList read = LevelLoaderBin::_readExternalXML(reordered->document_element());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->_type, 0);
    EXPECT_EQ(read[0]->_categoryID, "");
    const WorldDef& w = *read[0]->_worlds.at(0);
    EXPECT_EQ(w._iconID, "");
    ASSERT_EQ(w._group.size(), 1u);
    EXPECT_EQ(w._group[0]->_life, 4);
    ASSERT_EQ(w._levels.size(), 2u);
    // The two loose levels keep their order although a group stands between them in the input.
    EXPECT_EQ(w._levels[0]->_fileName, "a.xml");
    EXPECT_EQ(w._levels[1]->_fileName, "");
    EXPECT_EQ(xmlText(w._levels[0]->_levelXML), "<level gridX=\"1\"/>");
    std::vector<std::string> written;
    const auto again = LevelLoaderBin::_writeExternalXML(read);
    for (pugi::xml_node child : again->document_element().child("CategoryDef").child("WorldDef").children())
        written.push_back(child.name());
    // Writing puts the group first again: the mixed order of the input is not kept, only the order
    // within each list.
    EXPECT_EQ(written, (std::vector<std::string>{"GroupLevelsDef", "LevelDef", "LevelDef"}));
}

TEST(LevelVO, ReadsTheLevelHeader) {
    const auto xml = parse(
        "<level gridX=\"6\" gridY=\" 7\" lifes=\"-3\" foundPaths=\"12abc\" coeff=\"0.25\" bestWay=\"1,2,3\" "
        "score=\"900\" firstPaths=\"x\">"
        "<settings id=\"1\" gridX=\"4\" gridY=\"5\" lifes=\"2\"/><settings id=\"2\"/></level>");
    // The numbers are read leniently: " 7" gives 7, "12abc" gives its leading 12, and "x", which
    // has no digits, gives 0.
    const LevelVO vo = LevelVO::_getObjectFromXML(xml->document_element());
    EXPECT_EQ(vo.gridX, 6);
    EXPECT_EQ(vo.gridY, 7);
    EXPECT_EQ(vo.lifes, -3);
    EXPECT_EQ(vo.foundPaths, 12);
    EXPECT_EQ(vo.firstPaths, 0);
    EXPECT_DOUBLE_EQ(vo.coeff, 0.25);
    EXPECT_EQ(vo.bestWay, "1,2,3");
    EXPECT_EQ(vo.score, "900");
    // Each grid is listed as id, gridX, gridY, lifes. The second settings element has only its id,
    // so the rest is 0 and not taken from the level's own gridX of 6.
    EXPECT_EQ(vo.grids, (std::vector<LevelVO::Grid>{{1, 4, 5, 2}, {2, 0, 0, 0}}));

    const LevelVO empty = LevelVO::_getObjectFromXML(parse("<level/>")->document_element());
    EXPECT_EQ(empty.gridX, 0);
    // A missing coeff is NaN and not 0, which keeps it apart from a written zero. NaN never equals
    // itself, so isnan is the only usable check.
    EXPECT_TRUE(std::isnan(empty.coeff));
    EXPECT_EQ(empty.bestWay, "");
    EXPECT_TRUE(empty.grids.empty());
}

TEST(LevelVO, WritesTheHeaderInItsOrderAndReadsItBack) {
    LevelVO vo;
    vo.gridX = 6;
    vo.gridY = 5;
    vo.lifes = 3;
    vo.foundPaths = 2;
    vo.coeff = 1.5;
    vo.bestWay = "a&b";
    vo.score = "10";
    vo.firstPaths = 1;
    vo.grids = {{1, 2, 3, 4}};
    const auto xml = LevelVO::_getXMLFromObject(vo);
    EXPECT_EQ(xmlText(xml),
              "<level gridX=\"6\" gridY=\"5\" lifes=\"3\" foundPaths=\"2\" coeff=\"1.5\" bestWay=\"a&amp;b\" "
              "score=\"10\" firstPaths=\"1\"><settings id=\"1\" gridX=\"2\" gridY=\"3\" lifes=\"4\"/></level>");
    const LevelVO back = LevelVO::_getObjectFromXML(xml->document_element());
    EXPECT_EQ(back.grids, vo.grids);
    EXPECT_EQ(back.coeff, vo.coeff);
    // The ampersand was written as an entity and must come back as the single character.
    EXPECT_EQ(back.bestWay, vo.bestWay);
    LevelVO unknown;
    // An unknown coeff must still be unknown after a round trip, in whatever form it is written.
    unknown.coeff = std::nan("");
    EXPECT_TRUE(std::isnan(LevelVO::_getObjectFromXML(LevelVO::_getXMLFromObject(unknown)->document_element()).coeff));
}

TEST(LevelVO, StoredBytesToXml) {
    morvi::platform::Amf3Writer w;
    w.writeXML("<level gridX=\"3\"/>");
    std::string error;
    const auto xml = LevelVO::_getXMLFromByteArray(w.data(), &error);
    ASSERT_TRUE(xml) << error;
    EXPECT_EQ(xml->document_element().attribute("gridX").as_int(), 3);

    struct Case {
        ByteArray bytes;
        const char* reason;
    };
    // 0x06 is an AMF3 string and 0x0B an XML value; the next byte holds the length as 2n + 1. So
    // 0x05 means two characters, 0x07 the three of an unclosed tag, and 0x01 an empty text. 0x09
    // promises four characters where two follow, which fails in decoding before any XML is parsed.
    const std::vector<Case> cases = {
        {{}, "do not decode"},
        {{0x06, 0x05, 'a', 'b'}, "no XML value"},
        {{0x0B, 0x07, '<', 'a', '>'}, "does not parse"},
        {{0x0B, 0x01}, "does not parse"},
        {{0x0B, 0x09, '<', 'a'}, "do not decode"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(LevelVO::_getXMLFromByteArray(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
