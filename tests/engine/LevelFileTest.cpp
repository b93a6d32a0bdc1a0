/*
 * Checks how a level file becomes a list of piece records, and what is reported when it cannot.
 * Reading does not throw: a level comes back either valid with its records, or invalid with an
 * error text and no records, and only building an engine from an invalid one throws. Tables of XML
 * texts cover the defaults, the number parsing, the bounds and the exact messages. The last tests
 * follow the records into the engine's grid and through the factory, which does throw on an
 * unknown kind.
 */
#include "engine/core/level/LevelFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {
namespace {

using test::levelXml;

// Both steps fail loudly: at() throws on a missing index and the reference cast throws on a record
// without lives. The reference is valid only as long as the level.
const FishLifesVO& lifesOf(const LevelFile& level, std::size_t index) {
    return dynamic_cast<const FishLifesVO&>(*level._settings.at(index));
}

// The check runs only on a level that was read as valid, so it can go straight to the contents.
struct ValidCase {
    const char* name;
    std::string xml;
    std::function<void(const LevelFile&)> check;
};

TEST(LevelFileRead, ValidLevels) {
    const std::vector<ValidCase> cases = {
        {"a bare settings element is a 0-life cross fish, not iced",
         levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="3"/>)"),
         [](const LevelFile& level) {
             // The size is asserted before indexing; a failure leaves this lambda early instead of
             // reading past the end.
             ASSERT_EQ(level._settings.size(), 1u);
             const auto& fish = dynamic_cast<const FishCrossVO&>(*level._settings[0]);
             EXPECT_EQ(fish._id, 0);
             EXPECT_EQ(fish._xGrid, 2);
             EXPECT_EQ(fish._yGrid, 3);
             // Kind 0 is chosen by id alone; the absent lifes and freeze attributes read as 0 and
             // false.
             EXPECT_EQ(fish._lifes, 0);
             EXPECT_FALSE(fish._freeze);
         }},
        {"a missing id is a cross fish on cell 0, 0", levelXml(2, 2, R"(<settings lifes="2"/>)"),
         [](const LevelFile& level) {
             ASSERT_EQ(level._settings.size(), 1u);
             // Both the kind and the cell fall back to 0, so an element with no id is not
             // rejected.
             EXPECT_EQ(level._settings[0]->_id, 0);
             EXPECT_EQ(lifesOf(level, 0)._lifes, 2);
         }},
        {"lives read as the leading integer",
         levelXml(4, 1,
                  R"(<settings id="0" gridX="0" lifes="3abc"/><settings id="0" gridX="1" lifes="abc"/>)"
                  R"(<settings id="0" gridX="2" lifes=" 99"/><settings id="0" gridX="3" lifes="+4"/>)"),
         [](const LevelFile& level) {
             ASSERT_EQ(level._settings.size(), 4u);
             // Digits are read up to the first other character: "3abc" gives 3 and "abc" gives 0,
             // while a leading space or plus sign is accepted.
             EXPECT_EQ(lifesOf(level, 0)._lifes, 3);
             EXPECT_EQ(lifesOf(level, 1)._lifes, 0);
             EXPECT_EQ(lifesOf(level, 2)._lifes, 99);
             EXPECT_EQ(lifesOf(level, 3)._lifes, 4);
         }},
        {"no settings child gives no piece; other children are skipped",
         levelXml(6, 6, R"(<piece id="0" gridX="1" gridY="1"/><!-- note -->)"),
         [](const LevelFile& level) { EXPECT_TRUE(level._settings.empty()); }},
        {"every kind a file may hold, with its own attribute",
         levelXml(6, 6,
                  R"(<settings id="1" gridX="0" gridY="0" lifes="2" freeze="true"/>)"
                  R"(<settings id="2" gridX="1" gridY="0" lifes="3" move="6"/>)"
                  R"(<settings id="4" gridX="2" gridY="0"/><settings id="5" gridX="3" gridY="0" lifes="1"/>)"
                  R"(<settings id="6" gridX="4" gridY="0" lifes="1"/><settings id="7" gridX="5" gridY="0" lifes="1"/>)"
                  R"(<settings id="8" gridX="0" gridY="1" lifes="1"/>)"
                  R"(<settings id="11" gridX="1" gridY="1" createLifes="3"/>)"),
         [](const LevelFile& level) {
             // Kinds 3, 9 and 10 are absent because a file may not hold them; they appear among
             // the invalid levels below.
             ASSERT_EQ(level._settings.size(), 8u);
             std::vector<std::int32_t> kinds;
             for (const auto& record : level._settings) kinds.push_back(record->_id);
             EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 2, 4, 5, 6, 7, 8, 11}));
             EXPECT_TRUE(lifesOf(level, 0)._freeze);
             // The casts check that each id produced its own record type, as move and createLifes
             // exist only on particular kinds.
             EXPECT_EQ(dynamic_cast<const FishDirectlyVO&>(*level._settings[1])._move, 6);
             EXPECT_EQ(dynamic_cast<const FishBlackHoleVO&>(*level._settings[7])._createLifes, 3);
         }},
        {"taps: Lifes when present and not 0, else lifes",
         R"(<level gridX="2" gridY="2" Lifes="0" lifes="5"/>)",
         [](const LevelFile& level) { EXPECT_EQ(level._lifes, 5); }},
        {"taps: Lifes 7 wins over lifes 5", R"(<level gridX="2" gridY="2" Lifes="7" lifes="5"/>)",
         [](const LevelFile& level) { EXPECT_EQ(level._lifes, 7); }},
        {"taps and lives at their bounds",
         levelXml(2, 1, R"(<settings id="0" lifes="99"/><settings id="11" gridX="1" createLifes="99"/>)", "Lifes=\"999\""),
         [](const LevelFile& level) { EXPECT_EQ(level._lifes, 999); }},
        {"score 3,1;5 lists two solutions", R"(<level gridX="1" gridY="1" score="3,1;5" bestWay="0,0"/>)",
         [](const LevelFile& level) {
             // Semicolons separate solutions and commas separate the lengths inside one, so
             // "3,1;5" gives {3, 1} and {5}.
             EXPECT_EQ(level._solutions, (std::vector<std::vector<std::int32_t>>{{3, 1}, {5}}));
             EXPECT_EQ(level._bestWay, "0,0");
         }},
        {"score 0 and a missing score are one solution worth nothing",
         R"(<level gridX="1" gridY="1" score="0"/>)",
         [](const LevelFile& level) { EXPECT_EQ(level._solutions, (std::vector<std::vector<std::int32_t>>{{}})); }},
        {"a missing score", R"(<level gridX="1" gridY="1"/>)",
         [](const LevelFile& level) { EXPECT_EQ(level._solutions, (std::vector<std::vector<std::int32_t>>{{}})); }},
        {"empty and non-numeric lengths add nothing", R"(<level gridX="1" gridY="1" score="2,,x,4;"/>)",
         [](const LevelFile& level) {
             // The empty part and "x" are skipped without a warning, leaving 2 and 4. The closing
             // semicolon still opens a second solution, which is empty.
             EXPECT_EQ(level._solutions, (std::vector<std::vector<std::int32_t>>{{2, 4}, {}}));
             EXPECT_TRUE(level._warnings.empty());
         }},
        {"a negative length is left out with a warning", R"(<level gridX="1" gridY="1" score="4;3,-2"/>)",
         [](const LevelFile& level) {
             // Only the negative length is dropped: the second solution keeps its 3 and the level
             // stays valid. The warning counts solutions from 1.
             EXPECT_EQ(level._solutions, (std::vector<std::vector<std::int32_t>>{{4}, {3}}));
             EXPECT_EQ(level._warnings,
                       (std::vector<std::string>{"test.xml: score solution 2 lists the combo length -2; left out"}));
         }},
    };
    for (const ValidCase& c : cases) {
        // Adds the case's name to any failure below, including those inside the check function.
        SCOPED_TRACE(c.name);
        // The second argument is only a label for messages; no file of that name is opened.
        const LevelFile level = LevelFile::_readText(c.xml, "test.xml");
        ASSERT_TRUE(level._valid) << level._error;
        EXPECT_TRUE(level._error.empty());
        c.check(level);
    }
}

TEST(LevelFileRead, FreezeFlags) {
    // "0", "false", "No", an empty value and an absent attribute leave the fish free. Other text
    // ices it, even a word such as "maybe", so a misspelt value counts as yes.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(freeze="YES")", true},  {R"(freeze="maybe")", true}, {R"(freeze="TRUE")", true},
        {R"(freeze="1")", true},    {R"(freeze="No")", false},   {R"(freeze="0")", false},
        {R"(freeze="false")", false}, {R"(freeze="")", false},   {"", false},
    };
    for (const auto& [attribute, iced] : cases) {
        const LevelFile level =
            LevelFile::_readText(levelXml(1, 1, "<settings id=\"0\" lifes=\"1\" " + attribute + "/>"), "f.xml");
        ASSERT_TRUE(level._valid) << level._error;
        EXPECT_EQ(lifesOf(level, 0)._freeze, iced) << attribute;
    }
}

// Whole messages are compared, so a change of wording in the reader must be made here too. An
// error about a piece gives the label, the element's number counted from 1, its text and the
// reason.
TEST(LevelFileRead, InvalidLevelsNameTheFileAndTheElement) {
    struct Case {
        const char* name;
        std::string xml;
        std::string message;
    };
    // Lives are checked after conversion to 32 bits, and the message shows the converted number:
    // 2147483648 wraps to -2147483648, and 4294967396, which is 2 to the power 32 plus 100,
    // becomes 100. In the case of two pieces on one cell, the element between them stands on 2,0
    // and does not clash, so the error names elements 3 and 1.
    const std::vector<Case> cases = {
        {"unknown kind", levelXml(6, 6, R"(<settings id="12" gridX="1" gridY="2"/>)"),
         R"(test.xml: settings element 1 <settings id="12" gridX="1" gridY="2"/>: unknown kind 12)"},
        {"negative kind", levelXml(6, 6, R"(<settings id="0" gridX="0"/><settings id="-1" gridX="1"/>)"),
         R"(test.xml: settings element 2 <settings id="-1" gridX="1"/>: unknown kind -1)"},
        {"a shot", levelXml(6, 6, R"(<settings id="3" gridX="1" gridY="1" move="2"/>)"),
         R"(test.xml: settings element 1 <settings id="3" gridX="1" gridY="1" move="2"/>: kind 3 (shot) cannot stand in a level file)"},
        {"a big fish", levelXml(6, 6, R"(<settings id="9"/>)"),
         R"(test.xml: settings element 1 <settings id="9"/>: kind 9 (big fish) cannot stand in a level file)"},
        {"a time bomb", levelXml(6, 6, R"(<settings id="10"/>)"),
         R"(test.xml: settings element 1 <settings id="10"/>: kind 10 (time bomb) cannot stand in a level file)"},
        {"column past the grid", levelXml(6, 6, R"(<settings id="4" gridX="6" gridY="0"/>)"),
         R"(test.xml: settings element 1 <settings id="4" gridX="6" gridY="0"/>: cell (6, 0) lies outside the 6 x 6 grid)"},
        {"row above the grid", levelXml(3, 2, R"(<settings id="0" gridX="1" gridY="-1"/>)"),
         R"(test.xml: settings element 1 <settings id="0" gridX="1" gridY="-1"/>: cell (1, -1) lies outside the 3 x 2 grid)"},
        {"two pieces on one cell",
         levelXml(6, 6, R"(<settings id="11" gridX="1" gridY="1"/><settings id="4" gridX="2"/><settings id="0" gridX="1" gridY="1"/>)"),
         R"(test.xml: settings element 3 <settings id="0" gridX="1" gridY="1"/>: cell (1, 1) already holds settings element 1)"},
        {"a direction that is no code", levelXml(6, 6, R"(<settings id="2" lifes="1" move="8"/>)"),
         R"(test.xml: settings element 1 <settings id="2" lifes="1" move="8"/>: direction 8 is not a direction code 0 to 7)"},
        {"negative lives", levelXml(6, 6, R"(<settings id="0" lifes=" -2"/>)"),
         R"(test.xml: settings element 1 <settings id="0" lifes=" -2"/>: lifes -2 is not 0 to 99)"},
        {"lives beyond the bound", levelXml(6, 6, R"(<settings id="1" lifes="100"/>)"),
         R"(test.xml: settings element 1 <settings id="1" lifes="100"/>: lifes 100 is not 0 to 99)"},
        {"lives that wrap to the lowest integer", levelXml(6, 6, R"(<settings id="0" lifes="2147483648"/>)"),
         R"(test.xml: settings element 1 <settings id="0" lifes="2147483648"/>: lifes -2147483648 is not 0 to 99)"},
        {"a black hole giving negative lives", levelXml(6, 6, R"(<settings id="11" createLifes="-1"/>)"),
         R"(test.xml: settings element 1 <settings id="11" createLifes="-1"/>: createLifes -1 is not 0 to 99)"},
        {"a black hole giving too many lives", levelXml(6, 6, R"(<settings id="11" createLifes="4294967396"/>)"),
         R"(test.xml: settings element 1 <settings id="11" createLifes="4294967396"/>: createLifes 100 is not 0 to 99)"},
        {"negative taps", R"(<level gridX="2" gridY="2" lifes="-1"/>)", "test.xml: taps -1 is not 0 to 999"},
        {"taps beyond the bound", R"(<level gridX="2" gridY="2" Lifes="1000" lifes="5"/>)",
         "test.xml: taps 1000 is not 0 to 999"},
        {"no grid size", R"(<level lifes="3"/>)",
         "test.xml: grid size 0 x 0: each side must be 1 to 100 cells"},
        {"a grid too large to allocate", R"(<level gridX="6" gridY="1000000"/>)",
         "test.xml: grid size 6 x 1000000: each side must be 1 to 100 cells"},
        {"another root element", R"(<levels gridX="6" gridY="6"/>)",
         "test.xml: the root element is <levels>, not <level>"},
        {"no element at all", "<!-- nothing -->",
         "test.xml: not well-formed XML (No document element found at offset 16)"},
        {"not XML", R"(<level gridX="6")", "test.xml: not well-formed XML (Error parsing start element tag at offset 15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelFile level = LevelFile::_readText(c.xml, "test.xml");
        EXPECT_FALSE(level._valid);
        EXPECT_EQ(level._error, c.message);
        // No records are handed out, even where the elements before the bad one were fine.
        EXPECT_TRUE(level._settings.empty());
        GameEngine engine([] { return 0.0; });
        // A caller that ignores _valid is stopped here, before an engine is filled from a level
        // that failed to read.
        EXPECT_THROW(level._createIn(engine), platform::IllegalOperationError);
    }
}

TEST(LevelFileRead, AnEmptyDocumentHoldsNoLevel) {
    // A document that was never loaded has no root at all, which gives a message of its own,
    // different from the parse error for a text without elements.
    const pugi::xml_document empty;
    EXPECT_EQ(LevelFile::_read(empty, "empty.xml")._error, "empty.xml: no level element");
}

TEST(LevelFileRead, FilesFromDisk) {
    const char* root = std::getenv("MORVI_TEST_FIXTURES");
    // The variable must name the folder above engine/fixtures. The test stops here when it is
    // unset, because building a string from a null pointer is undefined.
    ASSERT_NE(root, nullptr);
    const LevelFile level = LevelFile::_readFile(std::string(root) + "/engine/fixtures/chain.xml");
    ASSERT_TRUE(level._valid) << level._error;
    EXPECT_EQ(level._gridX, 4);
    EXPECT_EQ(level._gridY, 3);
    EXPECT_EQ(level._settings.size(), 2u);

    const std::string missing = std::string(root) + "/engine/fixtures/none.xml";
    const LevelFile absent = LevelFile::_readFile(missing);
    EXPECT_FALSE(absent._valid);
    // A missing file is reported through _error like any other bad level, with the full path as
    // the label.
    EXPECT_EQ(absent._error, missing + ": cannot be read");
    // A folder under the name is no level file (nor would a FIFO be, which would block).
    const LevelFile folder = LevelFile::_readFile(std::string(root) + "/engine/fixtures");
    EXPECT_EQ(folder._error, std::string(root) + "/engine/fixtures: cannot be read: not a regular file");
}

TEST(LevelFileRead, ALevelWithNoPiecesReadsButIsNotToBePlayed) {
    const LevelFile empty = LevelFile::_readText(R"(<level gridX="6" gridY="6" lifes="3"/>)", "empty.xml");
    // Tests and tools build on such an empty grid; a player could never end it.
    EXPECT_TRUE(empty._valid);
    // Being valid and being playable are separate: _valid says the text was read, while _playError
    // adds the demand for at least one piece.
    EXPECT_EQ(empty._playError(), "empty.xml: it holds no pieces");
    const LevelFile broken = LevelFile::_readText("<level/>", "broken.xml");
    // For a level that failed to read, the reading error is passed on, so a caller about to play
    // needs to ask only _playError.
    EXPECT_EQ(broken._playError(), broken._error);
    // An empty text means the level can be played; one piece is enough.
    EXPECT_EQ(LevelFile::_readText(R"(<level gridX="2" gridY="2"><settings id="0" gridX="0" gridY="0"/></level>)",
                                   "one.xml")
                  ._playError(),
              "");
}

TEST(LevelFileRead, GridHoldsCopiesInFileOrder) {
    test::Play play(levelXml(6, 6,
                             R"(<settings id="0" gridX="4" gridY="1" lifes="2"/>)"
                             R"(<settings id="0" gridX="1" gridY="4" lifes="3" freeze="yes"/>)"));
    // The kind list keeps the order of the file: 4,1 comes before 1,4 because it was written
    // first.
    const auto& fish = play.engine._getDataStructure()->_getEntitiesByType(0);
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(test::name(*fish[0]), "0@4,1");
    EXPECT_EQ(test::name(*fish[1]), "0@1,4");
    // The second fish has freeze set to "yes", which shows that the copy carries the flag along
    // with the cell.
    EXPECT_TRUE(dynamic_cast<const FishLifesVO&>(*fish[1])._freeze);
    // The grid's records are copies: playing never changes the level read.
    EXPECT_NE(fish[0], play.level._settings[0]);
    // Holds straight after loading, before any move is made.
    EXPECT_TRUE(play.engine._isDefaultEntities());
}

TEST(PrototypesFactoryTest, ReadsPiecesInDocumentOrderAndWritesThemBack) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<level><settings id="2" gridX="1" gridY="2" lifes="3" move="6"/><x/><settings id="4" gridX="5"/></level>)"));
    const PrototypesFactoryHeadless kinds;
    // The factory takes the level element itself, not the document, and passes over the child that
    // is not a settings element.
    const auto records = kinds._getSetttings(document.first_child());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(test::name(*records[0]), "2@1,2");
    // The missing gridY reads as 0.
    EXPECT_EQ(test::name(*records[1]), "4@5,0");
    // No view classes in the rules' own table.
    EXPECT_EQ(kinds._getInteractivesBySettings(records[0]), nullptr);

    pugi::xml_document unknown;
    ASSERT_TRUE(unknown.load_string(R"(<level><settings id="13"/></level>)"));
    // Called directly, the factory throws on an unknown kind, whereas LevelFile turns the same
    // mistake into an error text. Code using the factory alone must be ready for the exception.
    EXPECT_THROW(kinds._getSetttings(unknown.first_child()), platform::IllegalOperationError);
}

}  // namespace
}  // namespace morvi::engine
