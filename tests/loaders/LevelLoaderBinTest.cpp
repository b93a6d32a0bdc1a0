// Loading the level database through the runtime: when the signals come, and
// what a damaged file gives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "loaders/LevelLoaderBin.h"
#include "loaders/LevelTreeCompare.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/Zlib.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/LevelTreeFixture.h"

using namespace morvi::loaders;
using morvi::platform::AssetLoader;
using morvi::platform::ByteArray;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Runtime;
using morvi::platform::TimerId;
using morvi::platform::Zlib;
using morvi::testsupport::LevelTreeFixture;

namespace {

// Serves as the key in MemoryFiles, as the path below the asset root and as the name in the
// expected log line, so the tests must all use this one value.
const std::string URL = "asset/output/categoryMain.bin";

// Files from memory, delivered on the next timer pass like the real ones.
class MemoryFiles : public AssetLoader {
public:
    MemoryFiles(Runtime& runtime, std::map<std::string, ByteArray> files)
        : AssetLoader(runtime), m_runtime(runtime), m_files(std::move(files)) {}
    // The pending callbacks hold this object's address, so they are cleared before it goes; one
    // that fired later would touch freed memory.
    ~MemoryFiles() override {
        for (const auto& [id, timer] : m_timers) m_runtime.clearTimeout(timer);
    }
    // The file is looked up and copied at the time of the call, but the result, even a missing
    // file, is only reported from the timer. The caller therefore has its id before either
    // callback runs.
    LoadId load(const std::string& path, Loaded onLoaded, Failed onFailed) override {
        const LoadId id = m_next++;
        auto it = m_files.find(path);
        std::optional<ByteArray> bytes = it == m_files.end() ? std::nullopt : std::optional(it->second);
        m_timers[id] = m_runtime.setTimeout(0, [this, id, bytes, onLoaded, onFailed] {
            // The entry goes first, because the callback may start another load or destroy this
            // object. After the callback no member is touched.
            m_timers.erase(id);
            if (bytes) {
                onLoaded(*bytes);
            } else {
                onFailed("no such file");
            }
        });
        return id;
    }
    // Returns false for an id that is unknown, cancelled before or already delivered, since its
    // timer is no longer in the map.
    bool cancel(LoadId id) override {
        auto it = m_timers.find(id);
        if (it == m_timers.end()) return false;
        m_runtime.clearTimeout(it->second);
        m_timers.erase(it);
        return true;
    }

private:
    Runtime& m_runtime;
    std::map<std::string, ByteArray> m_files;
    std::map<LoadId, TimerId> m_timers;
    LoadId m_next = 1;
};

// Counts the signals instead of noting that one came, so a signal sent twice is caught. The reason
// and the frame are those of the latest signal.
struct Outcome {
    int loaded = 0;
    int failed = 0;
    CategoryList categories;
    std::string reason;
    std::uint64_t frame = 0;
};

struct Harness {
    // Declared before the loader and so destroyed after it: the loader and its MemoryFiles still
    // clear timers on the runtime while they go.
    HeadlessRuntime runtime;
    std::unique_ptr<LevelLoaderBin> loader;
    Outcome outcome;

    explicit Harness(std::map<std::string, ByteArray> files) {
        loader = std::make_unique<LevelLoaderBin>(URL, runtime, std::make_unique<MemoryFiles>(runtime, std::move(files)));
        // The listeners keep the address of this harness, so it must stay where it was built for
        // as long as the loader can signal.
        loader->_signalCategoryDefinitionLoaded().add([this](const CategoryList& list) {
            ++outcome.loaded;
            outcome.categories = list;
            outcome.frame = runtime.frameCount();
        });
        loader->SIGNAL_LOAD_FAILED.add([this](const std::string& reason) {
            ++outcome.failed;
            outcome.reason = reason;
            outcome.frame = runtime.frameCount();
        });
    }
};

ByteArray compressed(const ByteArray& content) { return *Zlib::compress(content); }

}  // namespace

TEST(LevelLoaderBin, DeliversTheTreeTenMillisecondsAfterTheFileArrives) {
    Harness h({{URL, LevelTreeFixture::databaseFile()}});
    h.loader->_load();
    EXPECT_EQ(h.outcome.loaded, 0);  // never within _load
    h.runtime.step();                 // 25 ms: the file arrives and decodes; the 10 ms timer starts
    EXPECT_EQ(h.outcome.loaded, 0);
    h.runtime.step();  // 50 ms: the timer is due
    EXPECT_EQ(h.outcome.loaded, 1);
    // The frame number is 1 in the second step because counting starts at 0.
    EXPECT_EQ(h.outcome.frame, 1u);  // during the second frame
    // Ten more frames would expose a timer that repeats or a late failure signal.
    h.runtime.step(10);
    EXPECT_EQ(h.outcome.loaded, 1);
    EXPECT_EQ(h.outcome.failed, 0);

    const CategoryList& tree = h.outcome.categories;
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->_categoryID, "classic");
    ASSERT_EQ(tree[0]->_worlds.size(), 7u);
    for (std::size_t w = 0; w < 6; ++w) {
        EXPECT_EQ(tree[0]->_worlds[w]->_type, "playAble");
        EXPECT_EQ(tree[0]->_worlds[w]->_levels.size(), static_cast<std::size_t>(LevelTreeFixture::LEVELS_PER_WORLD[w]));
        // Loading leaves the XML undecoded. This is checked before the tree comparison, which
        // might ask for it.
        EXPECT_FALSE(tree[0]->_worlds[w]->_levels[0]->_levelXML);
    }
    EXPECT_EQ(tree[0]->_worlds[6]->_type, "comingSoon");
    morvi::loaders::test::expectSameTree(LevelTreeFixture::build(), tree);
}

TEST(LevelLoaderBin, FileThatCannotBeUsedIsReportedAndSignalsFailure) {
    ByteArray content = LevelLoaderBin::_writeExternalObject(LevelTreeFixture::build());
    // The sixth character after the start of the alias is the first one behind "Tarsk.", so the
    // name becomes "Tarsk.Xoaders..." at the same length. The stream inflates and the structure
    // holds; only the class lookup fails.
    ByteArray badAlias = content;
    const std::string_view alias = WorldDef::ALIAS;
    auto at = std::search(badAlias.begin(), badAlias.end(), alias.begin(), alias.end());
    ASSERT_NE(at, badAlias.end());
    *(at + 6) = 'X';
    // One byte is inverted in the middle of the compressed stream, so this fails in inflating and
    // never reaches the reader.
    ByteArray flipped = compressed(content);
    flipped[flipped.size() / 2] ^= 0xFF;
    // The extra byte is added before compression. The stream itself is then whole, and the reader
    // has to notice what is left over.
    ByteArray trailing = content;
    trailing.push_back(0);
    ByteArray cutStream = compressed(content);
    cutStream.resize(100);

    struct Case {
        const char* name;
        std::optional<ByteArray> file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "cannot be read"},
        {"empty", ByteArray{}, "does not inflate"},
        {"not compressed", content, "does not inflate"},
        {"corrupt stream", flipped, "does not inflate"},
        {"cut stream", cutStream, "does not inflate"},
        {"unknown class", compressed(badAlias), "unknown class alias"},
        {"cut content", compressed(ByteArray(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(content.size() / 3))),
         "truncated"},
        {"trailing bytes", compressed(trailing), "bytes after the last category"},
        {"count only, too high", compressed(ByteArray{0, 0, 0, 3}), "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, ByteArray> files;
        // An absent optional leaves the map empty, so the load itself fails; an empty array is a
        // file that arrives with no bytes. The two must give different reasons.
        if (c.file) files[URL] = *c.file;
        Harness h(files);
        // Capturing starts before the load, so a line printed at any stage is caught.
        testing::internal::CaptureStderr();
        h.loader->_load();
        h.runtime.step(4);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.outcome.loaded, 0);
        EXPECT_EQ(h.outcome.failed, 1);
        EXPECT_NE(h.outcome.reason.find(c.reason), std::string::npos) << h.outcome.reason;
        // The log line must carry the very reason the signal gave, behind the fixed prefix and the
        // path.
        EXPECT_NE(log.find("morvi [levels] level database " + URL + ": " + h.outcome.reason + "\n"), std::string::npos)
            << log;
    }
}

TEST(LevelLoaderBin, EmptyDatabaseIsAnEmptyListNotAFailure) {
    Harness h({{URL, compressed(ByteArray{0, 0, 0, 0})}});
    h.loader->_load();
    // Two steps are enough: the file arrives in the first, and the signal's timer fires in the
    // second.
    h.runtime.step(2);
    EXPECT_EQ(h.outcome.loaded, 1);
    EXPECT_TRUE(h.outcome.categories.empty());
}

TEST(LevelLoaderBin, ASecondLoadStartsOverAndSignalsOnce) {
    Harness h({{URL, LevelTreeFixture::databaseFile()}});
    h.loader->_load();
    // The first request is still waiting for its file; its result must be dropped, or the count
    // below would be 2.
    h.loader->_load();  // before the file arrived
    h.runtime.step(4);
    EXPECT_EQ(h.outcome.loaded, 1);

    h.loader->_load();
    h.runtime.step();  // decoded, waiting for its timer
    // Here the first tree is already decoded and only its signal is pending. That signal must be
    // dropped too, so the total goes from 1 to 2 and not to 3.
    h.loader->_load();
    h.runtime.step(4);
    EXPECT_EQ(h.outcome.loaded, 2);
}

TEST(LevelLoaderBin, ListenerMayDestroyTheLoaderAndADestroyedLoaderStaysSilent) {
    Harness h({{URL, LevelTreeFixture::databaseFile()}});
    // Destroys the loader while its own signal is still running, so the loader must not touch its
    // members once the listeners have been called.
    h.loader->_signalCategoryDefinitionLoaded().add([&](const CategoryList&) { h.loader.reset(); });
    h.loader->_load();
    h.runtime.step(3);
    EXPECT_EQ(h.outcome.loaded, 1);
    EXPECT_FALSE(h.loader);

    Harness quiet({{URL, LevelTreeFixture::databaseFile()}});
    quiet.loader->_load();
    quiet.runtime.step();  // decoded, its timer pending
    // The runtime lives on with the loader gone, so a timer left behind would fire in the steps
    // below on a destroyed object.
    quiet.loader.reset();
    quiet.runtime.step(3);
    EXPECT_EQ(quiet.outcome.loaded, 0);
}

TEST(LevelLoaderBin, ReadsTheGameFileUnderTheAssetRoot) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("morvi_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "asset/output");
    {
        // The inner block closes the stream, so the bytes are on disk before the loader opens the
        // file.
        const ByteArray file = LevelTreeFixture::databaseFile();
        std::ofstream out(root / URL, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    const char* before = std::getenv("MORVI_ASSET_ROOT");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string saved = before ? before : "";
    ::setenv("MORVI_ASSET_ROOT", root.c_str(), 1);

    HeadlessRuntime runtime;
    // No AssetLoader is passed, so the loader uses its own and reads from disk. The variable is
    // set before this line, in case the root is looked up on construction.
    LevelLoaderBin loader(URL, runtime);
    CategoryList tree;
    loader._signalCategoryDefinitionLoaded().add([&](const CategoryList& list) { tree = list; });
    loader._load();
    runtime.step(3);

    // The variable is put back and the directory removed before the first ASSERT, which leaves the
    // test on failure and would skip the cleanup. A variable that was not set before is removed,
    // not set to an empty text.
    if (before) {
        ::setenv("MORVI_ASSET_ROOT", saved.c_str(), 1);
    } else {
        ::unsetenv("MORVI_ASSET_ROOT");
    }
    std::filesystem::remove_all(root);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->_worlds.size(), 7u);
}
