// The level sources read through batch loads: the tree keeps document order
// whatever order the files arrive in, and a file that does not load fails the
// load instead of moving other levels into its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "loaders/LevelLoaderXML.h"
#include "loaders/LevelSourceParser.h"
#include "loaders/LevelTreeCompare.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"

using namespace morvi::loaders;
using morvi::platform::AssetLoader;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Runtime;
using morvi::platform::TimerId;

namespace {

// This path is both the loader's start address and a key in the file map, so a test can damage or
// remove the index like any other file.
const std::string INDEX = "asset/sources/levels/categoryMain.xml";

// The files of one test, shared by the three batch loaders' readers.
struct Files {
    // Keyed by the full path as requested. Leaving a key out is how a test makes a file missing.
    std::map<std::string, std::string> content;
    // Paths in the order of the load calls, over all readers. Its size also sets the delay of the
    // next load when reversed is on.
    std::vector<std::string> requested;
    // Paths in the order their timers fired, failed loads included. A cancelled load does not get
    // here.
    std::vector<std::string> completed;
    // Later requests finish first: each one frame earlier than the one before.
    bool reversed = false;
};

// Answers loads from the map by way of runtime timers, so the order in which files arrive is set
// by the delays and not by the order of the calls.
class MemoryFiles : public AssetLoader {
public:
    MemoryFiles(Runtime& runtime, std::shared_ptr<Files> files)
        : AssetLoader(runtime), m_runtime(runtime), m_files(std::move(files)) {}
    // Pending timers hold this object's address, so they are cleared before it goes. Otherwise a
    // later step would run them on a destroyed reader.
    ~MemoryFiles() override {
        for (const auto& [id, timer] : m_timers) m_runtime.clearTimeout(timer);
    }
    LoadId load(const std::string& path, Loaded onLoaded, Failed onFailed) override {
        const LoadId id = m_next++;
        // Counted before this path is recorded: the first request waits 1000, the second 975, the
        // fourth 925, the eleventh 750. Requests made in the same frame therefore finish in
        // reverse. From the 41st on the delay stays at 0.
        const double delay = m_files->reversed ? std::max(0.0, 1000.0 - 25.0 * static_cast<double>(m_files->requested.size())) : 0;
        m_files->requested.push_back(path);
        // The path and both callbacks are captured by value because the references passed to
        // load() may be gone when the timer fires. The timer is stored under the id so that
        // cancel() and the destructor can find it.
        m_timers[id] = m_runtime.setTimeout(delay, [this, id, path, onLoaded, onFailed] {
            // The entry goes before either callback runs, so cancelling this id from inside a
            // callback returns false. No member is used once the callback has been called.
            m_timers.erase(id);
            m_files->completed.push_back(path);
            auto it = m_files->content.find(path);
            if (it == m_files->content.end()) {
                onFailed("no such file");
            } else {
                // The reader hands over a fresh copy of the bytes, with no terminating zero, so
                // the stored text stays as it was for a repeated load.
                onLoaded(std::vector<std::uint8_t>(it->second.begin(), it->second.end()));
            }
        });
        return id;
    }
    // Returns true only while the load is still pending. An unknown, finished or already cancelled
    // id gives false, and neither callback runs after a successful cancel.
    bool cancel(LoadId id) override {
        auto it = m_timers.find(id);
        if (it == m_timers.end()) return false;
        m_runtime.clearTimeout(it->second);
        m_timers.erase(it);
        return true;
    }

private:
    Runtime& m_runtime;
    // Shared because the loader's factory makes a new reader on each call, and all of them must
    // add to one record.
    std::shared_ptr<Files> m_files;
    // Holds pending loads only; an entry leaves when its timer fires or is cancelled.
    std::map<LoadId, TimerId> m_timers;
    // Numbered per reader, so two readers can give out the same id.
    LoadId m_next = 1;
};

// A level file whose XML says which file it is.
std::string levelFile(const std::string& name) { return "<level gridX=\"6\" gridY=\"6\" score=\"" + name + "\"/>"; }

std::string url(const std::string& name) { return "asset/sources/levels/" + name; }

// The index naming the categories, and files for every level the category files name.
std::map<std::string, std::string> sources(const std::vector<std::pair<std::string, std::string>>& categories,
                                           const std::map<std::string, std::string>& categoryFiles,
                                           const std::vector<std::string>& levels) {
    std::map<std::string, std::string> files;
    std::string index = "<categories>";
    // The order of this vector becomes the document order of the index, which the tests expect to
    // see again in the tree.
    for (const auto& [file, id] : categories)
        index += "<category url=\"" + url(file) + "\" categoryID=\"" + id + "\"/>";
    files[INDEX] = index + "</categories>";
    for (const auto& [name, content] : categoryFiles) files[url(name)] = content;
    // Level names are relative to the levels folder. The same short name goes into the XML, so
    // describe() can tell whether a level got the content of its own file.
    for (const std::string& name : levels) files[url(name)] = levelFile(name);
    return files;
}

// The tree in one line: categories, worlds with type and icon, groups with
// lives, level file names (a level whose XML is not its file's is marked).
std::string describe(const CategoryList& tree) {
    // A "!" marks a level without a "level" root or with another file's XML, and a "$" marks one
    // that holds a byte array. The expected strings contain neither, so comparing them also checks
    // the content of each level.
    auto levels = [](const std::vector<std::shared_ptr<LevelDef>>& list) {
        std::string text = "(";
        for (const auto& level : list) {
            if (text.size() > 1) text += " ";
            text += level->_fileName;
            // A level without a document gives an empty node here, which the next line reports as
            // "!" instead of following a null pointer.
            const pugi::xml_node root = level->_levelXML ? level->_levelXML->child("level") : pugi::xml_node();
            // The score holds the path below the levels folder, such as "c/a.xml", while the level
            // keeps "a.xml", so only the end is compared.
            if (!root || !std::string(root.attribute("score").as_string()).ends_with(level->_fileName)) text += "!";
            if (level->_levelByteArray) text += "$";
        }
        return text + ")";
    };
    std::string text;
    for (const auto& category : tree) {
        text += category->_categoryID + "#" + std::to_string(category->_type) + "{";
        for (const auto& world : category->_worlds) {
            text += " " + world->_type + "/" + world->_iconID;
            for (const auto& group : world->_group) text += " g" + std::to_string(group->_life) + levels(group->_levels);
            // The world's own list is written even when it is empty. A world with groups therefore
            // ends in "()", as in "g4(r.xml)()".
            text += levels(world->_levels);
        }
        text += " }";
    }
    return text;
}

// Runs one loader on a headless runtime and keeps what it signals. The runtime is declared first
// and so destroyed last, because readers still held by the loader clear their timers on it.
struct Harness {
    HeadlessRuntime runtime;
    std::shared_ptr<Files> files = std::make_shared<Files>();
    std::unique_ptr<LevelLoaderXML> loader;
    int loaded = 0;
    int failed = 0;
    CategoryList tree;
    std::string reason;

    explicit Harness(std::map<std::string, std::string> content, bool reversed = false) {
        files->content = std::move(content);
        files->reversed = reversed;
        // Each call of the factory makes a separate reader on the same runtime and the same Files.
        loader = std::make_unique<LevelLoaderXML>(
            INDEX, [this] { return std::make_unique<MemoryFiles>(runtime, files); });
        // Signals are counted instead of flagged, so a second one shows. The list is copied, which
        // keeps the tree usable after the loader is gone.
        loader->_signalCategoryDefinitionLoaded().add([this](const CategoryList& list) {
            ++loaded;
            tree = list;
        });
        loader->SIGNAL_LOAD_FAILED.add([this](const std::string& why) {
            ++failed;
            reason = why;
        });
    }

    // Steps until the first signal of either kind, for at most 1000 frames. If none comes it
    // simply returns, and the counters show it to the caller. It expects both counters at zero on
    // entry, or the loop ends at once.
    void run(std::int32_t loadCanals = 100) {
        loader->_load(loadCanals);
        for (int frame = 0; frame < 1000 && loaded + failed == 0; ++frame) runtime.step();
        runtime.step(4);  // nothing more may come
    }
};

// Worlds of three, two and no levels and no groups, which makes the category type 0. The last
// world checks that one without levels stays in the tree.
const std::string CLASSIC =
    "<category>"
    "<world type=\"playAble\" iconID=\"world_0\">"
    "<level url=\"asset/sources/levels/c/a.xml\"/><level url=\"asset/sources/levels/c/b.xml\"/>"
    "<level url=\"asset/sources/levels/c/c.xml\"/></world>"
    "<world type=\"playAble\" iconID=\"world_1\">"
    "<level url=\"asset/sources/levels/c/d.xml\"/><level url=\"asset/sources/levels/c/e.xml\"/></world>"
    "<world type=\"comingSoon\" iconID=\"world_2\"/>"
    "</category>";
// The two groups have the same number of lives, so a loader that joined groups by lives would show
// up. World t1 has only a plain level, which a category with groups leaves out.
const std::string GROUPED =
    "<category>"
    "<world type=\"playAble\" iconID=\"t0\">"
    "<group lifes=\"4\"><level url=\"asset/sources/levels/t/p.xml\"/><level url=\"asset/sources/levels/t/q.xml\"/></group>"
    "<group lifes=\"4\"><level url=\"asset/sources/levels/t/r.xml\"/></group></world>"
    "<world type=\"playAble\" iconID=\"t1\"><level url=\"asset/sources/levels/t/plain.xml\"/></world>"
    "</category>";
const std::vector<std::string> CLASSIC_LEVELS = {"c/a.xml", "c/b.xml", "c/c.xml", "c/d.xml", "c/e.xml"};
// The plain level's file exists too, so leaving it out of the tree cannot be explained by a failed
// load.
const std::vector<std::string> GROUPED_LEVELS = {"t/p.xml", "t/q.xml", "t/r.xml", "t/plain.xml"};

std::map<std::string, std::string> twoCategories() {
    std::vector<std::string> levels = CLASSIC_LEVELS;
    levels.insert(levels.end(), GROUPED_LEVELS.begin(), GROUPED_LEVELS.end());
    return sources({{"classic.xml", "classic"}, {"tarsk.xml", "tarsk"}},
                   {{"classic.xml", CLASSIC}, {"tarsk.xml", GROUPED}}, levels);
}

// The plain level of t1 is absent here: the category counts as grouped because of t0, and that
// holds for all its worlds.
const std::string TWO_CATEGORIES_TREE =
    "classic#0{ playAble/world_0(a.xml b.xml c.xml) playAble/world_1(d.xml e.xml) comingSoon/world_2() }"
    "tarsk#1{ playAble/t0 g4(p.xml q.xml) g4(r.xml)() playAble/t1() }";

}  // namespace

TEST(LevelLoaderXML, KeepsDocumentOrderWhenFilesArriveInAnyOrder) {
    for (const bool reversed : {false, true}) {
        // Runs with 1, 3 and 100 canals, from one file at a time up to more canals than there are
        // level files, must all give the same tree.
        for (const std::int32_t canals : {1, 3, 100}) {
            SCOPED_TRACE(std::string(reversed ? "reversed" : "in order") + ", canals " + std::to_string(canals));
            Harness h(twoCategories(), reversed);
            h.run(canals);
            ASSERT_EQ(h.loaded, 1);
            EXPECT_EQ(h.failed, 0);
            EXPECT_EQ(describe(h.tree), TWO_CATEGORIES_TREE);
            // With fewer canals than levels, a later file may have to wait for an earlier one, so
            // the reversed finish is checked only for 100.
            if (reversed && canals == 100) {
                // The premise: the level files really did finish last first.
                const auto first = std::find(h.files->completed.begin(), h.files->completed.end(), url("c/a.xml"));
                // r.xml is the last level requested, since plain.xml is not loaded. With the index
                // and both category files before it, a.xml waits 925 and r.xml 750.
                const auto last = std::find(h.files->completed.begin(), h.files->completed.end(), url("t/r.xml"));
                EXPECT_LT(last, first);
            }
        }
    }
}

// Files that arrive over many frames, in reverse, must give the tree that the parser builds when
// it reads each file on the spot.
TEST(LevelLoaderXML, BuildsTheSameTreeAsReadingTheFilesAtOnce) {
    Harness h(twoCategories(), true);
    h.run();
    ASSERT_EQ(h.loaded, 1);

    const std::map<std::string, std::string> files = twoCategories();
    // A missing file is reported with a null document and a text in why, so the parser can tell it
    // from a document that is merely empty.
    const LevelSourceParser::FileReader read = [&files](const std::string& path, std::string& why) {
        auto it = files.find(path);
        if (it == files.end()) {
            why = "no such file";
            return std::shared_ptr<pugi::xml_document>();
        }
        auto document = std::make_shared<pugi::xml_document>();
        document->load_string(it->second.c_str());
        return document;
    };
    pugi::xml_document index;
    index.load_string(files.at(INDEX).c_str());
    std::string reason;
    const std::optional<CategoryList> direct = LevelSourceParser::_readTree(index, read, reason);
    // A failed parse must stop the test here, because the comparison below dereferences the
    // optional.
    ASSERT_TRUE(direct) << reason;
    test::expectSameTree(*direct, h.tree);
}

TEST(LevelLoaderXML, FileThatDoesNotLoadFailsTheLoadAndIsNamed) {
    struct Case {
        const char* name;
        std::string file;         // the file to damage
        const char* replacement;  // nullptr: the file is missing
        // Only a part of the expected reason; it is searched for within the full text.
        const char* reason;
    };
    // The cases cover all three stages, index, category files and level files, with both missing
    // files and files whose content is refused. An id with "/" is refused because that character
    // separates the parts of an object's id.
    const std::vector<Case> cases = {
        {"missing level", url("c/b.xml"), nullptr, "asset/sources/levels/c/b.xml did not load"},
        {"level that does not parse", url("t/q.xml"), "<level gridX=", "asset/sources/levels/t/q.xml did not load"},
        {"level of another root", url("c/e.xml"), "<settings/>", "c/e.xml: the root element is not \"level\""},
        {"missing category file", url("tarsk.xml"), nullptr, "asset/sources/levels/tarsk.xml did not load"},
        {"missing index", INDEX, nullptr, "the index did not load"},
        {"level without url", url("classic.xml"), "<category><world><level/></world></category>",
         "a level of category classic world 0 has no url"},
        {"category without url", INDEX, "<c><category categoryID=\"x\"/></c>", "category x has no url"},
        {"category id with a separator", INDEX, "<c><category url=\"a\" categoryID=\"a/b\"/></c>", "holds \"/\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> files = twoCategories();
        // Each case changes a single file of an otherwise complete set, so the reported reason can
        // only come from that file.
        if (c.replacement) {
            files[c.file] = c.replacement;
        } else {
            files.erase(c.file);
        }
        Harness h(files, true);
        // The capture starts before the load and ends before the first check. An ASSERT that
        // leaves the test early thus cannot leave stderr captured for the tests that follow.
        testing::internal::CaptureStderr();
        h.run();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.loaded, 0);
        ASSERT_EQ(h.failed, 1);
        EXPECT_NE(h.reason.find(c.reason), std::string::npos) << h.reason;
        // The logged line must carry the whole reason as signalled, after the address of the index
        // and up to the end of the line.
        EXPECT_NE(log.find("morvi [levels] level sources " + INDEX + ": " + h.reason + "\n"), std::string::npos) << log;
    }
}

// One missing level from each category. The reason names the one that comes first in document
// order and counts the rest: two failures give "and 1 more".
TEST(LevelLoaderXML, SeveralMissingLevelsAreCounted) {
    std::map<std::string, std::string> files = twoCategories();
    files.erase(url("c/a.xml"));
    files.erase(url("t/p.xml"));
    Harness h(files);
    testing::internal::CaptureStderr();
    h.run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.reason, "asset/sources/levels/c/a.xml did not load (and 1 more)");
}

TEST(LevelLoaderXML, GroupsMakeAGroupedCategoryAndItsPlainLevelsAreNotLoaded) {
    Harness h(sources({{"tarsk.xml", "tarsk"}}, {{"tarsk.xml", GROUPED}}, GROUPED_LEVELS));
    h.run();
    EXPECT_EQ(describe(h.tree), "tarsk#1{ playAble/t0 g4(p.xml q.xml) g4(r.xml)() playAble/t1() }");
    // The tree alone would not show a level that was loaded and then dropped, so the requests are
    // checked as well.
    EXPECT_EQ(std::count(h.files->requested.begin(), h.files->requested.end(), url("t/plain.xml")), 0);
}

// Worlds merge by position. World 0 keeps its own type and icon and gets y.xml after c.xml; worlds
// 1 and 2 gain nothing and keep theirs, so "w1" and "w2" vanish; position 3 has no counterpart and
// is added as w3.
TEST(LevelLoaderXML, RepeatedCategoryIdMergesWorldsOfTheSamePosition) {
    const std::string second =
        "<category><world type=\"other\" iconID=\"other\"><level url=\"asset/sources/levels/x/y.xml\"/></world>"
        "<world type=\"playAble\" iconID=\"w1\"/><world type=\"playAble\" iconID=\"w2\"/>"
        "<world type=\"playAble\" iconID=\"w3\"><level url=\"asset/sources/levels/x/z.xml\"/></world></category>";
    std::vector<std::string> levels = CLASSIC_LEVELS;
    levels.insert(levels.end(), {"x/y.xml", "x/z.xml"});
    Harness h(sources({{"classic.xml", "classic"}, {"more.xml", "classic"}},
                      {{"classic.xml", CLASSIC}, {"more.xml", second}}, levels));
    h.run();
    EXPECT_EQ(describe(h.tree),
              "classic#0{ playAble/world_0(a.xml b.xml c.xml y.xml) playAble/world_1(d.xml e.xml)"
              " comingSoon/world_2() playAble/w3(z.xml) }");
}

TEST(LevelLoaderXML, IndexWithoutCategoriesOrCategoriesWithoutLevelsGiveWhatThereIs) {
    {
        Harness h(sources({}, {}, {}));
        // Called directly instead of through run(), because a single step must be enough when the
        // index names no category. The empty tree is reported as loaded, not as failed.
        h.loader->_load();
        h.runtime.step();  // the index arrives; nothing else to load
        EXPECT_EQ(h.loaded, 1);
        EXPECT_TRUE(h.tree.empty());
    }
    {
        // Here the category file arrives but names no level, so the load must end without a level
        // file to wait for.
        Harness h(sources({{"e.xml", "empty"}}, {{"e.xml", "<category><world type=\"comingSoon\" iconID=\"i\"/></category>"}},
                          {}));
        h.run();
        EXPECT_EQ(h.loaded, 1);
        EXPECT_EQ(describe(h.tree), "empty#0{ comingSoon/i() }");
    }
}

TEST(LevelLoaderXML, LevelsHoldTheirParsedXMLAndTheLastPartOfTheirPath) {
    // A level's url is used as written, so "flat.xml" is looked up without the levels folder. It
    // also has no "/" at all, and its file name is then the whole url.
    const std::string category =
        "<category><world type=\"playAble\" iconID=\"i\"><level url=\"flat.xml\"/>"
        "<level url=\"asset/sources/levels/deep/er/level_7.xml\"/></world></category>";
    std::map<std::string, std::string> files = sources({{"k.xml", "k"}}, {{"k.xml", category}}, {});
    files["flat.xml"] = levelFile("flat.xml");
    // The score is just the last part of the path, which still passes the check in describe(). The
    // child element is there to show that the whole document is kept.
    files[url("deep/er/level_7.xml")] = "<level gridX=\"5\" gridY=\"4\" score=\"level_7.xml\"><settings id=\"3\"/></level>";
    Harness h(files);
    h.run();
    ASSERT_EQ(h.loaded, 1);
    EXPECT_EQ(describe(h.tree), "k#0{ playAble/i(flat.xml level_7.xml) }");
    const auto& level = h.tree[0]->_worlds[0]->_levels[1];
    EXPECT_EQ(level->_levelXML->child("level").attribute("gridY").as_int(), 4);
    EXPECT_TRUE(level->_levelXML->child("level").child("settings"));
}

TEST(LevelLoaderXML, ASecondLoadStartsOverAndSignalsOnce) {
    Harness h(twoCategories(), true);
    h.loader->_load();
    // A request for a level file means the index and the category file are already read, so the
    // second load interrupts the first in its last stage.
    const auto levelsInFlight = [&h] {
        return std::count(h.files->requested.begin(), h.files->requested.end(), url("c/a.xml")) > 0;
    };
    for (int frame = 0; frame < 1000 && !levelsInFlight(); ++frame) h.runtime.step();
    ASSERT_TRUE(levelsInFlight());
    ASSERT_EQ(h.loaded, 0);
    // run() calls _load() again while the level files of the first load are still pending.
    h.run();
    EXPECT_EQ(h.loaded, 1);
    EXPECT_EQ(describe(h.tree), TWO_CATEGORIES_TREE);
    // Steps well past the delays of both loads, so anything left over from the first would show as
    // a second signal.
    h.runtime.step(300);
    EXPECT_EQ(h.loaded, 1);
}

TEST(LevelLoaderXML, ListenerMayDestroyTheLoader) {
    Harness h(twoCategories());
    // The harness added its own listener in the constructor, so this one is the second. The tree
    // is already copied when the loader is destroyed in the middle of its own signal.
    h.loader->_signalCategoryDefinitionLoaded().add([&](const CategoryList&) { h.loader.reset(); });
    h.run();
    EXPECT_EQ(h.loaded, 1);
    EXPECT_FALSE(h.loader);
    EXPECT_EQ(describe(h.tree), TWO_CATEGORIES_TREE);
}
