// levelc, run as the build runs it: a source tree in, a compressed level
// database out that the game's reader gives back as the same tree; bad input
// gives one line and exit code 1, a bad command line exit code 2.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ToolRun.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/LevelTreeCompare.h"
#include "platform/data/Zlib.h"

using namespace morvi::loaders;
namespace fs = std::filesystem;

using morvi::testsupport::TemporaryFolder;

namespace {

// Drives the built levelc program over three kinds of source tree: the fixtures, copies of them
// with one file damaged or removed, and the shipped levels. Tests that look at the result go
// through compileAndRead, which runs the tool and hands the written bytes to LevelLoaderBin, so
// writer and reader are checked together. Such a round trip would miss a mistake made alike on
// both sides, so one test also compares the first bytes of the content with values spelled out by
// hand. Each test works in its own TemporaryFolder and cannot see another's output.
fs::path testsFolder() {
    const char* folder = std::getenv("MORVI_TEST_FIXTURES");
    // Run by hand, outside ctest: the folder this file lies in.
    return folder ? fs::path(folder) : fs::path(__FILE__).parent_path().parent_path();
}

fs::path fixtureTree() { return testsFolder() / "tools" / "fixtures" / "levels"; }


struct Outcome {
    // Differs from the 0, 1 and 2 that the tests expect, so an Outcome that was never filled in
    // fails them.
    int exitCode = -1;
    std::string stderrText;
};

// levelc with these arguments, its stderr caught in a file of the folder.
Outcome levelc(const std::vector<std::string>& args, const fs::path& folder) {
    const morvi::testsupport::ToolRun run = morvi::testsupport::runTool(MORVI_LEVELC, args, folder);
    return {run.exitCode, run.err};
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error, so callers check the size or the decoded result.
std::vector<std::uint8_t> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before
// levelc is started. An existing file is replaced.
void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The expected level keeps only the last part of its path: "classic/level_a.xml" becomes
// "level_a.xml". EXPECT is used since gtest's ASSERT macros cannot stand in a function that
// returns a value.
std::shared_ptr<LevelDef> fixtureLevel(const std::string& relative) {
    auto level = std::make_shared<LevelDef>();
    level->_fileName = fs::path(relative).filename().string();
    level->_levelXML = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(level->_levelXML->load_file((fixtureTree() / relative).c_str()));
    return level;
}

// What the fixture tree holds.
CategoryList fixtureExpected() {
    // Built by hand and not read from the category files, so a mistake in how those are read
    // cannot slip into the expectation too. Only the level documents come from disk. The order of
    // categories, worlds, groups and levels is that of the fixtures.
    auto classic = std::make_shared<CategoryDef>();
    classic->_type = CategoryDef::TYPE_CLASSIC;
    classic->_categoryID = "classic";
    auto world0 = std::make_shared<WorldDef>();
    world0->_type = "playAble";
    world0->_iconID = "world_0";
    world0->_levels = {fixtureLevel("classic/level_a.xml"), fixtureLevel("classic/level_b.xml")};
    auto world1 = std::make_shared<WorldDef>();
    world1->_type = "comingSoon";
    world1->_iconID = "world_1";
    classic->_worlds = {world0, world1};

    auto tarsk = std::make_shared<CategoryDef>();
    tarsk->_type = CategoryDef::TYPE_TARSK;
    tarsk->_categoryID = "tarsk";
    // A grouped world keeps its levels inside _group, by number of lives, and leaves its own
    // _levels empty; the classic worlds do the reverse.
    auto grouped = std::make_shared<WorldDef>();
    grouped->_type = "playAble";
    grouped->_iconID = "tarsk_0";
    auto three = std::make_shared<GroupLevelsDef>();
    three->_life = 3;
    three->_levels = {fixtureLevel("tarsk/level_c.xml")};
    auto five = std::make_shared<GroupLevelsDef>();
    five->_life = 5;
    five->_levels = {fixtureLevel("tarsk/level_d.xml"), fixtureLevel("tarsk/level_e.xml")};
    grouped->_group = {three, five};
    tarsk->_worlds = {grouped};
    return {classic, tarsk};
}

// Gives nullopt both when levelc fails and when its output does not decode. The caller tells them
// apart by run, which is filled in either way; a decode failure also fails the test here, with the
// reader's message.
std::optional<CategoryList> compileAndRead(const fs::path& index, const fs::path& folder, Outcome& run) {
    const fs::path out = folder / "categoryMain.bin";
    run = levelc({index.string(), out.string()}, folder);
    if (run.exitCode != 0) return std::nullopt;
    std::string error;
    std::optional<CategoryList> tree = LevelLoaderBin::decodeDatabaseFile(readFile(out), &error);
    EXPECT_TRUE(tree) << error;
    return tree;
}

}  // namespace

TEST(Levelc, CompilesTheSourceTreeIntoADatabaseThatReadsBackTheSame) {
    TemporaryFolder folder;
    Outcome run;
    const std::optional<CategoryList> tree = compileAndRead(fixtureTree() / "categoryMain.xml", folder.path(), run);
    // Checked before the tree, so that a failed run shows what levelc printed and not just a
    // missing tree.
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText, "");
    ASSERT_TRUE(tree);
    test::expectSameTree(fixtureExpected(), *tree);
    // The temporary name beside the output must be gone once the run has succeeded.
    EXPECT_FALSE(fs::exists(folder.path() / "categoryMain.bin.tmp"));
}

TEST(Levelc, DatabaseIsOneZlibStreamOverTheCountAndTheCategories) {
    TemporaryFolder folder;
    const fs::path out = folder.path() / "categoryMain.bin";
    ASSERT_EQ(levelc({(fixtureTree() / "categoryMain.xml").string(), out.string()}, folder.path()).exitCode, 0);
    const std::vector<std::uint8_t> file = readFile(out);
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[0], 0x78);  // deflate, 32 KiB window
    // The zlib header rule: the first two bytes, read as one big-endian number, are a multiple of
    // 31. For example 0x78 0x9C is 30876, which is 31 * 996.
    EXPECT_EQ((file[0] * 256 + file[1]) % 31, 0);

    const std::optional<morvi::platform::ByteArray> content = morvi::platform::Zlib::inflate(file, 1 << 20);
    ASSERT_TRUE(content);
    const std::string alias = "Tarsk.loaders.vo.levelDef.CategoryDef";
    // Numbers are big-endian, and the object is in AMF3 form. The class name's length is doubled
    // and the low bit set to mark a string written in place: 37 letters give 75, which still fits
    // the single byte used for values below 128.
    std::vector<std::uint8_t> expected = {0, 0, 0, 2,  // two categories
                                          0x0A,        // an object
                                          0x07,        // inline traits of an externalizable class
                                          static_cast<std::uint8_t>(alias.size() * 2 + 1)};
    expected.insert(expected.end(), alias.begin(), alias.end());
    // The type takes four bytes and the length two, so the 7 here is the number of letters in
    // "classic".
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 7});  // type 0, then the id's length
    for (char c : std::string("classic")) expected.push_back(static_cast<std::uint8_t>(c));
    expected.insert(expected.end(), {0, 0, 0, 2});  // two worlds
    // Stops the test before the iterator below could run past the end. Only this prefix is
    // compared; what follows the world count is covered by the round trip.
    ASSERT_GE(content->size(), expected.size());
    EXPECT_EQ(std::vector<std::uint8_t>(content->begin(), content->begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

TEST(Levelc, BadSourcesGiveOneLineAndExitCodeOneAndNoOutput) {
    struct Case {
        const char* name;
        const char* file;     // relative to the tree; nullptr: the index path itself is wrong
        const char* content;  // nullptr: the file is removed
        const char* message;
    };
    // Each case damages one thing, so the message can only come from that. The path outside the
    // sources does begin with asset/sources/levels/, but its two ".." steps lead to asset/x.xml: a
    // check of the prefix alone would let it through.
    const std::vector<Case> cases = {
        {"missing level", "classic/level_b.xml", nullptr, "asset/sources/levels/classic/level_b.xml: not found"},
        {"level that does not parse", "tarsk/level_d.xml", "<level gridX=", "tarsk/level_d.xml: XML does not parse"},
        {"level of another root", "tarsk/level_e.xml", "<settings/>", "the root element is not \"level\""},
        {"missing category file", "tarsk.xml", nullptr, "asset/sources/levels/tarsk.xml: not found"},
        {"path outside the sources", "classic.xml",
         "<category><world><level url=\"asset/sources/levels/../../x.xml\"/></world></category>",
         "not a path under asset/sources/levels/"},
        {"index that does not parse", "categoryMain.xml", "<categories", "categoryMain.xml: XML does not parse"},
        {"missing index", nullptr, nullptr, "categoryMain.xml: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path tree = folder.path() / "levels";
        // The damage is done to a copy, made afresh for each case, so the fixtures and the other
        // cases stay whole.
        fs::copy(fixtureTree(), tree, fs::copy_options::recursive);
        fs::path index = tree / "categoryMain.xml";
        if (!c.file) {
            // The "nowhere" folder is never created, so the index cannot be opened; the copied
            // tree itself is left intact.
            index = folder.path() / "nowhere" / "categoryMain.xml";
        } else if (c.content) {
            writeFile(tree / c.file, c.content);
        } else {
            fs::remove(tree / c.file);
        }
        Outcome run;
        EXPECT_FALSE(compileAndRead(index, folder.path(), run));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.stderrText.starts_with("levelc: ")) << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
        // Neither the database nor its temporary file may be left behind, or a later build step
        // could take a failed run for a finished one.
        EXPECT_FALSE(fs::exists(folder.path() / "categoryMain.bin"));
        EXPECT_FALSE(fs::exists(folder.path() / "categoryMain.bin.tmp"));
    }
}

TEST(Levelc, OutputThatCannotBeWrittenIsExitCodeOne) {
    TemporaryFolder folder;
    // The sources are the good fixtures, so the failure can come only from the output, whose
    // parent folder does not exist.
    const Outcome run = levelc({(fixtureTree() / "categoryMain.xml").string(),
                            (folder.path() / "missing" / "categoryMain.bin").string()},
                           folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.stderrText.starts_with("levelc: cannot write ")) << run.stderrText;
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1);
}

TEST(Levelc, BadCommandLineIsExitCodeTwo) {
    TemporaryFolder folder;
    // Levelc takes exactly two arguments; none, one and three lie on both sides of that. The files
    // named here do not exist, yet the exit code must be 2 and not 1: the count is judged first.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"categoryMain.xml"}, {"a.xml", "b.bin", "c"}}) {
        SCOPED_TRACE(std::to_string(args.size()) + " arguments");
        const Outcome run = levelc(args, folder.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.stderrText.starts_with("usage: levelc ")) << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1);
    }
}

// The shipped sources: the shape the rest of the game expects of the first category.
TEST(Levelc, ShippedSourcesCompileIntoTheExpectedShape) {
    TemporaryFolder folder;
    Outcome run;
    const std::optional<CategoryList> tree =
        compileAndRead(testsFolder().parent_path() / "assets" / "levels" / "categoryMain.xml", folder.path(), run);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(tree);
    // Further categories may follow; only the first is held to a fixed shape.
    ASSERT_GE(tree->size(), 1u);
    const CategoryDef& classic = *(*tree)[0];
    EXPECT_EQ(classic._categoryID, "classic");
    EXPECT_EQ(classic._type, CategoryDef::TYPE_CLASSIC);
    ASSERT_EQ(classic._worlds.size(), 7u);
    for (std::size_t w = 0; w < 7; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        const WorldDef& world = *classic._worlds[w];
        EXPECT_EQ(world._type, w < 6 ? "playAble" : "comingSoon");
        // Icon numbers start at one while w starts at zero: world 0 has "world1Icon" and world 6
        // "world7Icon".
        EXPECT_EQ(world._iconID, "world" + std::to_string(w + 1) + "Icon");
        EXPECT_TRUE(world._group.empty());
        // Holds in both directions: the first six worlds must have levels and the seventh, still
        // to come, must have none.
        EXPECT_EQ(world._levels.empty(), w == 6);
        for (const auto& level : world._levels) {
            const pugi::xml_node root = level->levelXML() ? level->levelXML()->child("level") : pugi::xml_node();
            ASSERT_TRUE(root) << level->_fileName;
            // A missing attribute reads as 0 in pugixml, so this catches an absent grid size as
            // well as a bad one.
            EXPECT_GT(root.attribute("gridX").as_int(), 0);
            EXPECT_GT(root.attribute("gridY").as_int(), 0);
            EXPECT_TRUE(root.child("settings")) << level->_fileName;
        }
    }
}
