/*
 * Runs LocalStorage against a real temporary folder and a headless runtime, and checks both what
 * its getters answer and which JSON files it leaves. The usual path is to open a storage, hand it
 * sections and flags, write them out, then open another storage on the same folder to see what a
 * restart would find. The fixture owns the folder and the runtime, so both outlive the storages
 * made in a test body. One table of section accessors lets a loop cover every section. The closing
 * tests hold the ready signal of LocalStorage and QuillanStorage to the same timing and check that
 * QuillanStorage retains nothing.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/data/IllegalOperationError.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/storage/StoreJson.h"
#include "playerProfile/storage/LocalStorage.h"
#include "playerProfile/storage/QuillanStorage.h"

namespace fs = std::filesystem;
using morvi::platform::HeadlessRuntime;
using morvi::platform::IllegalOperationError;
using morvi::platform::StoreJson;
using morvi::platform::Value;
using morvi::playerProfile::ILocalStorage;
using morvi::playerProfile::LocalStorage;
using morvi::playerProfile::QuillanStorage;
using Section = ILocalStorage::Section;

namespace {

fs::path makeTempFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string,
    // and the same string then holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "morvi-storage-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Uses the id on both levels: sectionWith("globalGold", "5") gives
// {"globalGold":{"globalGold":"5"}}. Each call makes a new object, and comparing two Section
// values compares pointers, so equal contents from two calls are still unequal sections.
Section sectionWith(const std::string& id, const std::string& text) {
    auto s = std::make_shared<Value>(Value::map());
    (*s)[id][id] = text;
    return s;
}

// Bare file names in a set, so the order in which the directory is listed cannot affect a
// comparison.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class LocalStorageTest : public ::testing::Test {
protected:
    ~LocalStorageTest() override {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Each call builds a new LocalStorage on the same folder, so a second call stands for a
    // restart even while the first object is still alive.
    std::unique_ptr<LocalStorage> open(const std::string& version = "1.0") {
        return std::make_unique<LocalStorage>(version, rt, dir);
    }
    // Reads the file directly, not through LocalStorage. If the text does not parse, a default
    // Value takes its place and the caller's comparison fails instead of the helper.
    Value fileOf(const std::string& store) const {
        std::ifstream in(dir / (store + ".json"), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return StoreJson::parse(s.str()).value_or(Value());
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    fs::path dir = makeTempFolder();
    HeadlessRuntime rt;
};

// The section pairs, in the order of _getAllStorages.
struct Pair {
    const char* store;
    Section (LocalStorage::*get)() const;
    void (LocalStorage::*set)(Section);
};
// The order matters: the restart test compares entry i of _getAllStorages with kPairs[i]. The
// store names serve the loops as trace labels and as section text, not to locate files.
const Pair kPairs[] = {
    {"global_v1.0", &LocalStorage::_getGlobalDataStorage, &LocalStorage::_setGlobalDataStorage},
    {"leaderboard_v1.0", &LocalStorage::_getLeaderBoardStorage, &LocalStorage::_setLeaderBoardStorage},
    {"levelsProgress_v1.0", &LocalStorage::_getLevelProgressStorage, &LocalStorage::_setLevelProgressStorage},
    {"timeIncremet_v1.0", &LocalStorage::_getTimeIncerementStorage, &LocalStorage::_setTimeIncerementStorage},
    {"offer_v1.0", &LocalStorage::_getOfferStorage, &LocalStorage::_setOfferStorage},
    {"news_v1.0", &LocalStorage::_getNewsStorage, &LocalStorage::_setNewsStorage},
    {"levelIndex_v1.0", &LocalStorage::_getLevelIndexStorage, &LocalStorage::_setLevelIndexStorage},
};

TEST_F(LocalStorageTest, AFreshDeviceHoldsNothing) {
    auto storage = open();
    EXPECT_TRUE(storage->_isFirstRun());
    EXPECT_EQ(storage->_getLanguage(), std::nullopt);
    EXPECT_EQ(storage->_getVideoShowTimes(), 0);
    EXPECT_FALSE(storage->_getVideoEnabled());
    for (const auto& p : kPairs) EXPECT_EQ(((*storage).*p.get)(), nullptr) << p.store;
    // Seven null pointers: a section that holds nothing keeps its place in the list, so the
    // indexes of the others do not shift.
    EXPECT_EQ(storage->_getAllStorages(), std::vector<Section>(7));
    EXPECT_TRUE(filesIn(dir).empty());  // opening writes nothing
}

// The inner scope destroys the first storage before the second opens, so everything checked at the
// end has come back from the files.
TEST_F(LocalStorageTest, AFirstRunSavedIsFoundAgainAfterARestart) {
    std::vector<Section> sections;
    for (const auto& p : kPairs) sections.push_back(sectionWith("id", p.store));
    {
        auto storage = open();
        storage->_setAllStorages(sections);
        storage->_setLanguage("_LNG_SLOVAK");
        storage->_firstRunCompleted();
        // The flag changes in memory at once, before anything is flushed.
        EXPECT_FALSE(storage->_isFirstRun());
        storage->_flushAll();
    }
    // Each store as its file and the backup beside it.
    std::set<std::string> expected;
    // A store name plus the version text gives the file name, as in "global_v" + "1.0.json".
    // Comparing whole sets also catches any extra file left in the folder.
    for (std::string_view name : LocalStorage::STORE_NAMES) {
        expected.insert(std::string(name) + "1.0.json");
        expected.insert(std::string(name) + "1.0.json.bak");
    }
    EXPECT_EQ(filesIn(dir), expected);
    // The layout later builds must read: one section under "storage", the flags beside it.
    EXPECT_EQ(fileOf("global_v1.0")["firstRun"], Value(true));
    // Compares contents through the pointer, because the parsed file is necessarily a different
    // object.
    EXPECT_EQ(fileOf("global_v1.0")["storage"], *sections[0]);
    EXPECT_EQ(fileOf("language_v1.0"), StoreJson::parse(R"({"language":"_LNG_SLOVAK"})").value());

    auto storage = open();
    EXPECT_FALSE(storage->_isFirstRun());
    EXPECT_EQ(storage->_getLanguage(), std::optional<std::string>("_LNG_SLOVAK"));
    const auto loaded = storage->_getAllStorages();
    ASSERT_EQ(loaded.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const Pair& pair = kPairs[i];
        SCOPED_TRACE(pair.store);
        const Section viaGetter = ((*storage).*pair.get)();
        ASSERT_TRUE(loaded[i]);
        EXPECT_EQ(*loaded[i], *sections[i]);
        // Pointer equality: the list and the single getter must hand out the same object, so a
        // change made through one is seen through the other.
        EXPECT_EQ(loaded[i], viaGetter);
    }
}

// Each section is changed after it was handed over and is not set again. The change must still
// reach the file, so a caller has to treat a handed-over section as live data.
TEST_F(LocalStorageTest, EachSectionIsSharedWithItsStoreNotCopied) {
    auto storage = open();
    for (const auto& p : kPairs) {
        SCOPED_TRACE(p.store);
        Section s = std::make_shared<Value>(Value::map());
        ((*storage).*p.set)(s);
        EXPECT_EQ(((*storage).*p.get)(), s);
        (*s)["changed"]["changed"] = "after the hand-over";
    }
    storage->_flushAll();
    // The first storage goes away before the next one opens, leaving the files as the only source
    // of the values.
    storage.reset();
    auto again = open();
    for (const auto& p : kPairs)
        EXPECT_EQ((*((*again).*p.get)())["changed"]["changed"], Value("after the hand-over")) << p.store;
    // A null hand-over empties the field.
    again->_setNewsStorage(nullptr);
    EXPECT_EQ(again->_getNewsStorage(), nullptr);
}

// No flush is called: the language setter writes by itself. The section set just before it must
// stay in memory only, which is why the second storage finds the language but no global section.
TEST_F(LocalStorageTest, TheLanguageSetterWritesTheLanguageStoreAlone) {
    auto storage = open();
    storage->_setGlobalDataStorage(sectionWith("globalGold", "5"));
    storage->_setLanguage("_LNG_CZECH");
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"language_v1.0.json", "language_v1.0.json.bak"}));
    auto again = open();
    EXPECT_EQ(again->_getLanguage(), std::optional<std::string>("_LNG_CZECH"));
    EXPECT_EQ(again->_getGlobalDataStorage(), nullptr);
}

TEST_F(LocalStorageTest, TheVideoSettersAndTheGlobalFlushWriteTheWholeGlobalStoreAlone) {
    // Three separate ways to write the global store. Each must write all of it, section and
    // first-run flag included, and leave the leaderboard section unwritten.
    const std::function<void(LocalStorage&)> writers[] = {
        [](LocalStorage& s) { s._setVideoShowTimes(3); },
        [](LocalStorage& s) { s._setVideoEnabled(true); },
        [](LocalStorage& s) { s._flushGlobalDataStorage(); },
    };
    for (const auto& write : writers) {
        // Every round starts from an empty folder, otherwise files from the round before could
        // satisfy the checks.
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto storage = open();
        Section global = sectionWith("globalGold", "5");
        storage->_setGlobalDataStorage(global);
        (*global)["globalGold"]["globalGold"] = "7";
        storage->_setLeaderBoardStorage(sectionWith("leaderBoardData", "x"));
        storage->_firstRunCompleted();
        write(*storage);
        EXPECT_EQ(filesIn(dir), (std::set<std::string>{"global_v1.0.json", "global_v1.0.json.bak"}));
        auto again = open();
        ASSERT_TRUE(again->_getGlobalDataStorage());
        EXPECT_EQ((*again->_getGlobalDataStorage())["globalGold"]["globalGold"], Value("7"));
        EXPECT_FALSE(again->_isFirstRun());  // the flag rides along with the store
    }
    auto again = open();
    EXPECT_EQ(again->_getVideoShowTimes(), 0);  // the last round wrote only the section
    again->_setVideoShowTimes(4);
    // This writes the global store a second time, and the count of 4 written just before has to
    // survive it.
    again->_setVideoEnabled(true);
    auto third = open();
    EXPECT_EQ(third->_getVideoShowTimes(), 4);
    EXPECT_TRUE(third->_getVideoEnabled());
}

// A list shorter than seven replaces only the sections it has entries for and leaves the later
// ones alone. A null entry is legal and empties its section.
TEST_F(LocalStorageTest, SetAllStoragesTakesFourToSevenSections) {
    auto storage = open();
    const Section offer = sectionWith("o", "1"), news = sectionWith("n", "1"), index = sectionWith("i", "1");
    storage->_setOfferStorage(offer);
    storage->_setNewsStorage(news);
    storage->_setLevelIndexStorage(index);
    const std::vector<Section> four = {sectionWith("g", "1"), sectionWith("l", "1"), sectionWith("p", "1"), nullptr};
    storage->_setAllStorages(four);
    EXPECT_EQ(storage->_getAllStorages(), (std::vector<Section>{four[0], four[1], four[2], nullptr, offer, news, index}));

    // Five entries reach as far as the offer, so five[4] replaces it while news and index stay as
    // they were.
    const std::vector<Section> five = {nullptr, nullptr, nullptr, nullptr, sectionWith("o", "2")};
    storage->_setAllStorages(five);
    EXPECT_EQ(storage->_getAllStorages(), (std::vector<Section>{nullptr, nullptr, nullptr, nullptr, five[4], news, index}));

    const auto before = storage->_getAllStorages();
    EXPECT_THROW(storage->_setAllStorages(std::vector<Section>(3)), IllegalOperationError);
    EXPECT_THROW(storage->_setAllStorages(std::vector<Section>(8)), IllegalOperationError);
    // The only bad entry is the last, a list where a map is required. Had the call stored entries
    // as it went, the offer and news at indexes 4 and 5 would already be null, so the comparison
    // with before shows that checking comes first.
    std::vector<Section> bad(7);
    bad[6] = std::make_shared<Value>(Value::list());
    EXPECT_THROW(storage->_setAllStorages(bad), IllegalOperationError);
    EXPECT_THROW(storage->_setOfferStorage(std::make_shared<Value>("text")), IllegalOperationError);
    EXPECT_EQ(storage->_getAllStorages(), before);
}

TEST_F(LocalStorageTest, ClearMakesTheNextStartAFirstRunAgain) {
    auto storage = open();
    for (const auto& p : kPairs) ((*storage).*p.set)(sectionWith("x", "y"));
    storage->_firstRunCompleted();
    storage->_setLanguage("_LNG_RUSSIAN");
    storage->_setVideoShowTimes(2);
    storage->_flushAll();
    // Clears memory and disk together: the same object answers like a fresh one, and the folder
    // loses the backups as well as the stores.
    storage->_clear();
    EXPECT_TRUE(storage->_isFirstRun());
    EXPECT_EQ(storage->_getLanguage(), std::nullopt);
    EXPECT_EQ(storage->_getVideoShowTimes(), 0);
    EXPECT_EQ(storage->_getAllStorages(), std::vector<Section>(7));
    EXPECT_TRUE(filesIn(dir).empty());
    auto again = open();
    EXPECT_TRUE(again->_isFirstRun());
    EXPECT_EQ(again->_getLanguage(), std::nullopt);
}

// The version text is part of the file name, so 1.0 and 1.1 use different files in one folder and
// the flag saved under 1.0 is not seen by 1.1.
TEST_F(LocalStorageTest, AnotherVersionTextStartsFromEmptyStores) {
    {
        auto storage = open("1.0");
        storage->_setGlobalDataStorage(sectionWith("a", "b"));
        storage->_firstRunCompleted();
        storage->_flushAll();
    }
    auto other = open("1.1");
    EXPECT_TRUE(other->_isFirstRun());
    EXPECT_EQ(other->_getGlobalDataStorage(), nullptr);
    other->_flushAll();
    EXPECT_TRUE(filesIn(dir).count("global_v1.1.json"));
}

TEST_F(LocalStorageTest, StoredFieldsOfTheWrongKindReadAsAbsent) {
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the storage opens them.
        std::ofstream(dir / "global_v1.0.json") << R"({"storage":[1,2],"videoShowTimes":"3","firstRun":false})";
        std::ofstream(dir / "news_v1.0.json") << R"({"storage":"text"})";
        std::ofstream(dir / "language_v1.0.json") << R"({"language":5})";
    }
    auto storage = open();
    EXPECT_EQ(storage->_getGlobalDataStorage(), nullptr);
    EXPECT_EQ(storage->_getNewsStorage(), nullptr);
    EXPECT_EQ(storage->_getVideoShowTimes(), 0);
    // The stored flag is true once the first run is over, so a stored false means the first run is
    // still to come.
    EXPECT_TRUE(storage->_isFirstRun());
    EXPECT_EQ(storage->_getLanguage(), std::nullopt);
}

TEST_F(LocalStorageTest, DisposeDropsTheListenersAndTheStores) {
    auto storage = open();
    int ready = 0;
    storage->_signalInicialized().add([&] { ++ready; });
    storage->_init();
    storage->_dispose();
    // Four frames of 25 ms make 100 ms, well past the 50 ms after which the signal would have
    // fired.
    rt.step(4);
    EXPECT_EQ(ready, 0);
    EXPECT_THROW(storage->_isFirstRun(), IllegalOperationError);
    EXPECT_THROW(storage->_flushAll(), IllegalOperationError);
}

// Both implementations signal ready 50 ms after _init, once per _init.
using Factory = std::function<std::unique_ptr<ILocalStorage>(HeadlessRuntime&, const fs::path&)>;
class ReadySignalTest : public LocalStorageTest, public ::testing::WithParamInterface<Factory> {};

TEST_P(ReadySignalTest, ComesFiftyMillisecondsAfterInit) {
    auto storage = GetParam()(rt, dir);
    std::vector<std::int64_t> firedAt;
    storage->_signalInicialized().add([&] { firedAt.push_back(rt.getTimer()); });
    rt.step();  // nothing armed yet
    // Called at 25 ms, so the signal is due at 25 + 50 = 75. A delay counted from construction
    // would fire at 50 and fail the next check.
    storage->_init();
    rt.step();  // 50: 25 ms after _init
    EXPECT_TRUE(firedAt.empty());
    rt.step();  // 75
    // Another 100 ms, to show that the timer does not repeat.
    rt.step(4);
    EXPECT_EQ(firedAt, std::vector<std::int64_t>{75});
}

// Has no expectation of its own: a callback into the freed object would show as a crash or a
// sanitizer report.
TEST_P(ReadySignalTest, DestroyedBeforeTheTimerIsSafe) {
    auto storage = GetParam()(rt, dir);
    storage->_init();
    storage.reset();
    rt.step(4);  // the timer must not reach the destroyed object
}

INSTANTIATE_TEST_SUITE_P(
    BothStorages, ReadySignalTest,
    ::testing::Values(
        Factory([](HeadlessRuntime& rt, const fs::path& dir) -> std::unique_ptr<ILocalStorage> {
            return std::make_unique<LocalStorage>("1.0", rt, dir);
        }),
        Factory([](HeadlessRuntime& rt, const fs::path&) -> std::unique_ptr<ILocalStorage> {
            return std::make_unique<QuillanStorage>("http://example.invalid/", rt);
        })));

TEST(QuillanStorage, KeepsNothingWhateverItIsGiven) {
    HeadlessRuntime rt;
    QuillanStorage storage("", rt);
    storage._setGlobalDataStorage(sectionWith("a", "b"));
    storage._setAllStorages(std::vector<Section>(7, sectionWith("a", "b")));
    storage._setLanguage("_LNG_SLOVAK");
    storage._setVideoEnabled(true);
    storage._setVideoShowTimes(3);
    storage._firstRunCompleted();
    storage._flushAll();
    storage._clear();
    // The second pass runs after _dispose and expects the same answers, whereas a disposed
    // LocalStorage throws.
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(storage._isFirstRun());
        EXPECT_FALSE(storage._getVideoEnabled());
        EXPECT_EQ(storage._getVideoShowTimes(), 0);
        EXPECT_EQ(storage._getLanguage(), std::optional<std::string>(""));
        EXPECT_EQ(storage._getGlobalDataStorage(), nullptr);
        EXPECT_EQ(storage._getLeaderBoardStorage(), nullptr);
        EXPECT_EQ(storage._getLevelIndexStorage(), nullptr);
        // An empty list, not the seven null entries that LocalStorage returns.
        EXPECT_TRUE(storage._getAllStorages().empty());
        storage._dispose();
    }
}

}  // namespace
