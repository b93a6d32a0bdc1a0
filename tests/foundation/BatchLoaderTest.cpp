/*
 * Drives BatchLoader through its whole life: elements are queued, _load starts them batch by
 * batch, and one signal hands over the collected results when the list is done. The Batches tests
 * replace the file access with ScriptedFiles, so each test chooses when and in which order a load
 * ends. The BatchFiles tests use real files under a temporary root and move loading forward by
 * stepping a HeadlessRuntime. Between them they cover batch order, failures, reuse after clearing,
 * and clearing or destroying the loader from inside its own report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/TempAssetRoot.h"
#include "foundation/BatchLoader.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::foundation::BatchLoader;
using morvi::foundation::LoadedData;
using morvi::platform::AssetLoader;
using morvi::platform::HeadlessRuntime;
using morvi::platform::IllegalOperationError;
using morvi::platform::Value;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Files that end exactly when the test says, in any order.
class ScriptedFiles : public AssetLoader {
public:
    explicit ScriptedFiles(HeadlessRuntime& runtime) : AssetLoader(runtime) {}

    // Only records the request and both callbacks; nothing is called back until complete or fail
    // is used, so a load can't end inside the call that starts it.
    LoadId load(const std::string& path, Loaded onLoaded, Failed onFailed) override {
        const LoadId id = m_next++;
        m_inFlight.emplace(path, Pending{id, std::move(onLoaded), std::move(onFailed)});
        started.push_back(path);
        return id;
    }
    bool cancel(LoadId id) override {
        // The map is keyed by path, so finding an id takes a walk over the entries. The entry is
        // erased without calling either callback, and an id no longer in flight gives false.
        for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it)
            if (it->second.id == id) {
                cancelled.push_back(it->first);
                m_inFlight.erase(it);
                return true;
            }
        return false;
    }
    void complete(const std::string& path, const std::string& content = "data") {
        // The entry leaves the map before its callback runs, because the callback may start the
        // next batch, cancel other loads or even destroy this object. Holding it in a local keeps
        // the callback itself alive through all of that.
        Pending p = take(path);
        p.onLoaded(Bytes(content.begin(), content.end()));
    }
    void fail(const std::string& path) { take(path).onFailed("no such file"); }
    std::size_t inFlight() const { return m_inFlight.size(); }

    std::vector<std::string> started;
    std::vector<std::string> cancelled;

private:
    struct Pending {
        LoadId id;
        Loaded onLoaded;
        Failed onFailed;
    };
    Pending take(const std::string& path) {
        auto it = m_inFlight.find(path);
        EXPECT_NE(it, m_inFlight.end()) << path << " is not loading";
        Pending p = std::move(it->second);
        m_inFlight.erase(it);
        return p;
    }
    // A multimap lets the same path be in flight more than once, each load with its own id.
    std::multimap<std::string, Pending> m_inFlight;
    LoadId m_next = 1;
};

struct Batches : ::testing::Test {
    HeadlessRuntime runtime;
    ScriptedFiles* files = nullptr;
    std::unique_ptr<BatchLoader> loader;
    std::vector<std::vector<std::string>> reports;  // the user data texts of each report

    void SetUp() override {
        auto owned = std::make_unique<ScriptedFiles>(runtime);
        // The raw pointer is taken before ownership moves to the loader. It is usable only as long
        // as that loader lives, and a repeated SetUp points it at the new ScriptedFiles.
        files = owned.get();
        loader = std::make_unique<BatchLoader>(std::move(owned));
    }
    void subscribe() {
        // Stores the tags of one report as one entry, so the size of reports counts the signals
        // and each entry shows the order of results. Tags must be texts for this.
        loader->_signalAllLoaded().add([this](const std::vector<LoadedData>& results) {
            std::vector<std::string> tags;
            for (const LoadedData& r : results) tags.push_back(r._userData.asText());
            reports.push_back(tags);
        });
    }
    // Files "1".."n", each tagged with its own name.
    void addFiles(int n) {
        for (int i = 1; i <= n; ++i) loader->_addElement(std::to_string(i), BatchLoader::_BYTEARRAY, std::to_string(i));
    }
    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(Batches, EachBatchWaitsForTheWholeBatchBeforeAndResultsComeInCompletionOrder) {
    addFiles(5);
    subscribe();
    // Five files in twos make the batches {1, 2}, {3, 4} and {5}.
    loader->_load(2);
    EXPECT_EQ(files->started, (Names{"1", "2"}));
    files->complete("2");
    EXPECT_EQ(files->started, (Names{"1", "2"}));  // 3 waits for 1 as well
    files->complete("1");
    EXPECT_EQ(files->started, (Names{"1", "2", "3", "4"}));
    // A failure ends its file as far as the batch is concerned, so 5 starts once 3 is done too,
    // but 4 is absent from the report.
    files->fail("4");
    files->complete("3");
    EXPECT_EQ(files->started, (Names{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(reports.empty());
    files->complete("5");
    ASSERT_EQ(reports.size(), 1u);
    // Results follow completion, not adding: 2 ended before 1, and so stands first.
    EXPECT_EQ(reports[0], (Names{"2", "1", "3", "5"}));
}

TEST_F(Batches, FailuresAreLeftOutAndTheSignalStillComesOnce) {
    struct Case {
        std::vector<bool> fails;
        Names expected;
    };
    const Case cases[] = {
        {{false, true, false}, {"1", "3"}},
        {{true, true, true}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a new loader and new scripted files. SetUp leaves reports alone, so the
        // previous case's entry has to be cleared separately.
        SetUp();
        reports.clear();
        addFiles(static_cast<int>(c.fails.size()));
        subscribe();
        loader->_load(1);
        for (std::size_t i = 0; i < c.fails.size(); ++i) {
            const std::string name = std::to_string(i + 1);
            ASSERT_EQ(files->inFlight(), 1u);  // one at a time, in order of adding
            if (c.fails[i])
                files->fail(name);
            else
                files->complete(name);
        }
        // Even when all three files fail the signal is sent, with an empty list, so a subscriber
        // can always tell that loading has ended.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.expected);
    }
}

TEST_F(Batches, ABatchLargerThanTheListStartsEverythingAndBelowOneStartsNothing) {
    addFiles(3);
    loader->_load(10);
    EXPECT_EQ(files->started, (Names{"1", "2", "3"}));

    SetUp();
    addFiles(3);
    subscribe();
    // A batch size of zero is neither an error nor a finished list: no load starts, no signal
    // comes, and the call returns normally.
    loader->_load(0);
    EXPECT_TRUE(files->started.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Batches, UserDataTravelsUnchangedAndNoneStaysNone) {
    Value record = Value::map();
    // A nested record with text, number and list shows that user data isn't limited to plain tags.
    record["category"] = "classic";
    record["world"] = 2;
    record["group"] = Value::list();
    loader->_addElement("a", BatchLoader::_BYTEARRAY, record);
    // An unknown type name isn't refused; its content arrives as raw bytes, like _BYTEARRAY.
    // Leaving out the third argument must give null user data and not an empty text.
    loader->_addElement("b", "ANY_OTHER_TYPE");
    std::vector<LoadedData> got;
    loader->_signalAllLoaded().add([&](const std::vector<LoadedData>& r) { got = r; });
    loader->_load(2);
    files->complete("a", "AA");
    files->complete("b", "BB");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]._userData, record);
    EXPECT_TRUE(got[1]._userData.isNull());
    EXPECT_EQ(std::get<LoadedData::Bytes>(got[1]._loadData), (Bytes{'B', 'B'}));
}

TEST_F(Batches, EmptyAddressesAndEmptyListsAreProgrammingErrors) {
    // Returns the text of the error raised by the call, or "no error" if it returns normally.
    // Exceptions of other types pass through and fail the test.
    auto textOf = [](auto&& call) {
        try {
            call();
        } catch (const IllegalOperationError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(textOf([&] { loader->_addElement("", BatchLoader::_XML); }), "prazdna URL");
    // Nothing has been added yet, since the refused empty address must not leave an element
    // behind.
    EXPECT_EQ(textOf([&] { loader->_load(); }), "neni definovane nic nacitat: ziaden element na nacitanie");
    addFiles(1);
    loader->_load();
    // Everything waiting has started: a second start finds nothing to load.
    EXPECT_EQ(textOf([&] { loader->_load(); }), "neni definovane nic nacitat: ziaden element na nacitanie");
}

TEST_F(Batches, ClearStopsTheLoadsDropsSubscribersAndLetsTheLoaderBeReused) {
    addFiles(4);
    subscribe();
    loader->_load(2);
    // Leaves one load finished, one in flight and two not yet started, so the clear meets all
    // three states.
    files->complete("1");
    loader->_clear();
    // Only 2 was in flight, so only 2 is cancelled; 1 had already ended, and 3 and 4 never reached
    // the file loader.
    EXPECT_EQ(files->cancelled, (Names{"2"}));
    EXPECT_EQ(files->inFlight(), 0u);
    EXPECT_EQ(loader->_signalAllLoaded().numListeners(), 0u);
    EXPECT_TRUE(reports.empty());

    // Reused: only the new subscriber hears, and nothing of the first list comes back.
    loader->_addElement("x", BatchLoader::_BYTEARRAY, "x");
    subscribe();
    loader->_load(2);
    EXPECT_EQ(files->started.back(), "x");
    files->complete("x");
    ASSERT_EQ(reports.size(), 1u);
    // The result of 1, collected before the clear, must not show up here.
    EXPECT_EQ(reports[0], (Names{"x"}));
}

TEST_F(Batches, WithoutClearALaterListIsReportedWithTheEarlierResults) {
    addFiles(1);
    subscribe();
    loader->_load();
    // The first list is complete and reported at this point, yet its result stays in the loader
    // until a clear.
    files->complete("1");
    loader->_addElement("2", BatchLoader::_BYTEARRAY, "2");
    loader->_load();
    files->complete("2");
    ASSERT_EQ(reports.size(), 2u);
    // The second report covers both lists, so a caller who wants only the new results has to call
    // _clear in between.
    EXPECT_EQ(reports[1], (Names{"1", "2"}));
}

TEST_F(Batches, ListenersMayClearOrDestroyTheLoaderWhileItReports) {
    addFiles(1);
    std::vector<std::size_t> sizes;
    loader->_signalAllLoaded().add([&](const std::vector<LoadedData>& r) {
        // Clearing empties the loader's own results while the report is still being delivered. The
        // size is read afterwards on purpose, to show that the listener's list doesn't shrink with
        // them.
        loader->_clear();
        sizes.push_back(r.size());  // the list handed over stays whole
    });
    loader->_load();
    files->complete("1");
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1}));

    addFiles(1);
    loader->_signalAllLoaded().add([&](const std::vector<LoadedData>& r) {
        // Destroys the loader, and the ScriptedFiles it owns, from within a callback which
        // complete is still running. After this line files must not be used.
        loader.reset();
        sizes.push_back(r.size());
    });
    loader->_load();
    files->complete("1");
    // The clear in the first round removed the first listener, so the second round adds one entry
    // and not two.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(loader, nullptr);
}

TEST_F(Batches, DisposeStopsEverythingOnceAndForAll) {
    addFiles(2);
    subscribe();
    loader->_load(2);
    loader->_dispose();
    // A repeated dispose must be harmless: the count of cancelled loads below stays at two.
    loader->_dispose();
    // Reading files here relies on the loader still owning its file loader after the dispose; only
    // destroying the loader releases it.
    EXPECT_EQ(files->cancelled.size(), 2u);
    EXPECT_EQ(files->inFlight(), 0u);
    EXPECT_EQ(loader->_signalAllLoaded().numListeners(), 0u);
    EXPECT_TRUE(reports.empty());
}

namespace {

// The real files, under a temp asset root.
struct BatchFiles : ::testing::Test {
    // Must be declared before root, which is initialised from its path.
    morvi::testsupport::TempAssetRoot assets{"morvi-batch"};
    const fs::path root = assets.path();
    HeadlessRuntime runtime;

    void write(const std::string& gamePath, const std::string& content) { assets.write(gamePath, content); }
};

}  // namespace

TEST_F(BatchFiles, EachTypeGivesItsResultAndBrokenFilesAreSkippedWithATrace) {
    // The file begins with a UTF-8 byte order mark, which the parser has to accept. The literal is
    // split after \xBE because the letters "aba" are hex digits and would otherwise be read as
    // part of the escape.
    write("asset/levels/main.xml", "\xEF\xBB\xBF<categories name=\"\xC5\xBE" "aba\"><category id=\"classic\"/></categories>");
    write("asset/levels/broken.xml", "<categories><category></categories>");
    // The explicit length keeps the final zero byte, where a plain C string would end.
    write("asset/output/categoryMain.bin", std::string("\x78\x9c\x00", 3));
    write("asset/output/sound/tap.mp3", "ID3");
    write("asset/output/atlases/a.png", "\x89PNG");

    BatchLoader loader(runtime);
    loader._addElement("asset/levels/main.xml", BatchLoader::_XML, "xml");
    loader._addElement("asset/levels/broken.xml", BatchLoader::_XML, "broken");
    loader._addElement("asset/output/categoryMain.bin", BatchLoader::_BYTEARRAY, "bin");
    loader._addElement("asset/output/missing.bin", BatchLoader::_BYTEARRAY, "missing");
    loader._addElement("asset/output/sound/tap.mp3", BatchLoader::_SOUND, "sound");
    loader._addElement("asset/output/atlases/a.png", BatchLoader::_PICTURE, "picture");
    std::vector<LoadedData> got;
    int reports = 0;
    // The results are copied out, because they are examined only after the callback has returned.
    loader._signalAllLoaded().add([&](const std::vector<LoadedData>& r) {
        got = r;
        ++reports;
    });

    // Capture has to begin before the load, so that traces of skipped files are caught whichever
    // frame writes them.
    testing::internal::CaptureStderr();
    loader._load(2);
    EXPECT_EQ(reports, 0);  // never inside the call that starts it
    // Six elements in twos make three batches. Two frames finish four elements, and the report is
    // due with the third frame.
    runtime.step(2);
    EXPECT_EQ(reports, 0);  // one frame per batch: the third is still to come
    runtime.step();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports, 1);
    // Further frames must not repeat the signal.
    runtime.step(3);
    EXPECT_EQ(reports, 1);

    // Six elements less the malformed XML and the missing file leave four results.
    ASSERT_EQ(got.size(), 4u);
    // Looking results up by tag keeps the checks independent of the order in which files of one
    // batch finish. The pointers refer into got, which must not change from here on.
    std::map<std::string, const LoadedData*> byTag;
    for (const LoadedData& r : got) byTag[r._userData.asText()] = &r;
    ASSERT_EQ(byTag.count("xml"), 1u);
    const auto* xml = std::get_if<LoadedData::Xml>(&byTag["xml"]->_loadData);
    // Checks both that the variant holds XML and that the document pointer in it is set; the
    // assertion ends the test before either is dereferenced.
    ASSERT_TRUE(xml && *xml);
    const pugi::xml_node categories = (*xml)->document_element();
    EXPECT_STREQ(categories.name(), "categories");
    EXPECT_STREQ(categories.attribute("name").value(), "\xC5\xBE" "aba");
    EXPECT_STREQ(categories.child("category").attribute("id").value(), "classic");
    EXPECT_EQ(std::get<LoadedData::Bytes>(byTag["bin"]->_loadData), (Bytes{0x78, 0x9c, 0x00}));
    // Sounds and pictures come back as undecoded bytes, which is why three letters can stand for
    // an mp3 here.
    EXPECT_EQ(std::get<LoadedData::Bytes>(byTag["sound"]->_loadData), (Bytes{'I', 'D', '3'}));
    EXPECT_EQ(std::get<LoadedData::Bytes>(byTag["picture"]->_loadData), (Bytes{0x89, 'P', 'N', 'G'}));

    EXPECT_NE(trace.find("asset/levels/broken.xml"), std::string::npos) << trace;
    EXPECT_NE(trace.find("asset/output/missing.bin"), std::string::npos) << trace;
}

TEST_F(BatchFiles, ALoaderDestroyedWhileLoadingNeverCallsBack) {
    write("asset/a.bin", "a");
    int reports = 0;
    {
        // The inner scope destroys the loader while its load is pending. The runtime outlives it,
        // so the steps below would deliver a callback if one were still registered.
        BatchLoader loader(runtime);
        loader._addElement("asset/a.bin", BatchLoader::_BYTEARRAY);
        loader._signalAllLoaded().add([&](const std::vector<LoadedData>&) { ++reports; });
        loader._load();
    }
    runtime.step(2);
    EXPECT_EQ(reports, 0);
}
