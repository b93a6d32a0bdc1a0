/*
 * Checks that a LocalStore keeps its fields through restarts, damaged files and processes killed
 * in the middle of a flush. A flush writes a temporary file, renames it over the store's file and
 * then does the same for a backup, so one whole copy exists at each moment. Tests play a restart
 * by building a second store on the same folder, and compare its data, its origin and what it says
 * on stderr, where silence means that no recovery was needed. The later tests fork children that
 * are killed while flushing, or flush through a StoreWriter's thread.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StoreJson.h"
#include "platform/storage/StoreWriter.h"

namespace fs = std::filesystem;
using morvi::platform::IllegalOperationError;
using morvi::platform::LocalStore;
using morvi::platform::StoreJson;
using morvi::platform::StoreWriter;
using morvi::platform::Value;

namespace {

// mkdtemp replaces the six X in place, so it needs a buffer it can write to. The folder exists on
// return, and its name is new for each call.
fs::path makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvi-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A file that is not there reads as an empty text, so tests that care about the difference also
// ask fs::exists.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content without going through the store, which is how tests plant damaged
// copies.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives each test a folder of its own and removes it afterwards. The removal takes an error code
// because a destructor must not throw. Most tests use a store named "s", whose file is s.json,
// with suffixes such as .bak for the backup and .corrupt for a damaged file kept aside.
class LocalStoreTest : public ::testing::Test {
protected:
    ~LocalStoreTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path file(const std::string& suffix = "") const { return dir / ("s.json" + suffix); }
    // A store "s" holding the one field "data".
    void seed(const Value& data) {
        // The store ends with this function, so what a test reads later comes from the disk. A
        // failed assertion here leaves this helper but not the test that called it.
        LocalStore s("s", dir);
        s.setValue("data", data);
        ASSERT_TRUE(s.flush());
    }

    fs::path dir = makeTempFolder();
};

TEST_F(LocalStoreTest, EveryKindOfPlainDataComesBackAfterARestart) {
    Value section = Value::map();
    // Writing through keys that are not there yet makes the inner map on the way.
    section["globalGold"]["globalGold"] = "150";
    section["usedCouponsKeys"] = Value(Value::List{Value("K1"), Value("K2")});
    section["nested"]["list"] = Value(Value::List{Value(), Value(true), Value(-2.5), Value(1e300), Value::map(), Value::list()});
    // Covers what JSON has to escape, such as quotes, backslash, line break and a control
    // character, and then characters of two, three and four UTF-8 bytes, which must come back
    // unchanged.
    section["text"] = "\"quoted\" \\ back\nslash \x01 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    {
        LocalStore s("global_v1.0", dir);
        s.setValue("storage", section);
        s.setValue("firstRun", true);
        s.setValue("videoShowTimes", 3);
        s.setValue("nothing", Value());
        ASSERT_TRUE(s.flush());
    }
    LocalStore again("global_v1.0", dir);
    EXPECT_EQ(again.value("storage"), section);
    EXPECT_EQ(again.value("firstRun"), Value(true));
    EXPECT_EQ(again.value("videoShowTimes"), Value(3));
    // A stored null is a field, while a missing one is not, although value gives null for both.
    // Code that must tell them apart has to ask has or field.
    EXPECT_TRUE(again.has("nothing"));
    EXPECT_FALSE(again.has("missing"));
    EXPECT_FALSE(again.field("missing"));
    EXPECT_TRUE(again.value("missing").isNull());
}

TEST_F(LocalStoreTest, AFieldIsSharedWithWhoeverHoldsItsHandle) {
    auto section = std::make_shared<Value>(Value::map());
    {
        LocalStore s("s", dir);
        // The store keeps the handle and not a copy, so the coins added after this call are part
        // of the flush.
        s.setField("storage", section);
        EXPECT_EQ(s.field("storage"), section);
        (*section)["coins"] = "20";  // after the hand-over
        ASSERT_TRUE(s.flush());
        // A null handle removes the field, here in memory alone.
        s.setField("storage", nullptr);
        EXPECT_FALSE(s.has("storage"));
    }
    // No flush followed the removal, so the file still holds the field: ending a store does not
    // write it.
    EXPECT_EQ(LocalStore("s", dir).value("storage")["coins"], Value("20"));
}

TEST_F(LocalStoreTest, AFreshDeviceGivesAnEmptyStoreQuietlyAndTheFirstFlushMakesTheFolder) {
    // Neither level of this path exists. Building the store must not create them; that is left to
    // the first flush.
    const fs::path folder = dir / "a" / "b";
    testing::internal::CaptureStderr();
    LocalStore s("s", folder);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(s.has("storage"));
    EXPECT_FALSE(fs::exists(folder));
    s.setValue("x", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readBytes(folder / "s.json"), R"({"x":1})");
    EXPECT_EQ(readBytes(folder / "s.json.bak"), R"({"x":1})");
    // Both temporary files were renamed into place, so nothing of them is left.
    EXPECT_FALSE(fs::exists(folder / "s.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "s.json.bak.tmp"));
    // The origin tells how this store began and does not change with a flush. A store opened now
    // does find a file.
    EXPECT_EQ(s.origin(), LocalStore::Origin::Nothing);
    EXPECT_EQ(LocalStore("s", folder).origin(), LocalStore::Origin::File);
}

TEST_F(LocalStoreTest, EachFlushWritesTheBackupFromTheSameBytes) {
    LocalStore s("s", dir);
    // With three rounds a backup that lagged one save behind would be noticed, since its number
    // would differ from the file's.
    for (int gen = 1; gen <= 3; ++gen) {
        s.setValue("gen", gen);
        ASSERT_TRUE(s.flush());
        // Either copy alone holds the newest save.
        EXPECT_EQ(readBytes(file()), "{\"gen\":" + std::to_string(gen) + "}");
        EXPECT_EQ(readBytes(file(".bak")), readBytes(file()));
    }
}

TEST_F(LocalStoreTest, ADamagedFileIsKeptAsideAndTheBackupOrTheDefaultsAreUsed) {
    const std::string good = R"({"data":"backup"})";
    // The file is written in each case, while an empty optional stands for no backup on the disk.
    // usesBackup tells which of the two outcomes to expect.
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> backup;
        bool usesBackup;
    };
    // Valid JSON is not enough: a list, a bare number or null is treated like a broken text,
    // because a store has to be an object of fields.
    const Case cases[] = {
        {"empty file", "", good, true},
        {"cut short", R"({"data":"newer)", good, true},
        {"not an object", R"(["data"])", good, true},
        {"a bare number", "42", good, true},
        {"zero bytes", std::string(4096, '\0'), good, true},
        {"bad UTF-8", "{\"data\":\"\xFF\"}", good, true},
        {"empty file, no backup", "", std::nullopt, false},
        {"both damaged", "{", "{\"data\":", false},
        {"backup not an object", "{", "null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so no copy or .corrupt file of the previous case
        // can influence it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeBytes(file(), c.file);
        if (c.backup) writeBytes(file(".bak"), *c.backup);

        testing::internal::CaptureStderr();
        LocalStore s("s", dir);
        const std::string report = testing::internal::GetCapturedStderr();

        const std::string head = "morvi [storage] store s is damaged, kept as " + file(".corrupt").string();
        // rfind from position 0 finds the text there or nowhere, so this tests that the report
        // starts with it. The next check holds the report to a single line.
        EXPECT_EQ(report.rfind(head, 0), 0u) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
        // The damaged bytes are moved and not rewritten, so they can still be looked into.
        EXPECT_EQ(readBytes(file(".corrupt")), c.file);
        if (c.usesBackup) {
            EXPECT_NE(report.find("; using the backup\n"), std::string::npos) << report;
            EXPECT_EQ(s.value("data"), Value("backup"));
            EXPECT_EQ(s.origin(), LocalStore::Origin::Backup);
            // Written back at once: the file is whole again.
            EXPECT_EQ(readBytes(file()), good);
            EXPECT_EQ(readBytes(file(".bak")), good);
        } else {
            // With no usable copy nothing is written back; the file appears again at the next
            // flush.
            EXPECT_FALSE(fs::exists(file()));
            EXPECT_EQ(s.origin(), LocalStore::Origin::Defaults);
            EXPECT_NE(report.find("; using the defaults\n"), std::string::npos) << report;
            EXPECT_FALSE(s.has("data"));
            // A damaged backup is moved aside too, so the next start is quiet.
            EXPECT_FALSE(fs::exists(file(".bak")));
            if (c.backup) {
                EXPECT_EQ(readBytes(file(".bak.corrupt")), *c.backup);
            }
        }
    }
}

TEST_F(LocalStoreTest, AStoreBackFromItsBackupIsWrittenBackAtOnce) {
    seed("A");
    // Leaves the backup as the one copy, as if the file alone had been lost.
    fs::remove(file());
    testing::internal::CaptureStderr();
    {
        // Loading is what writes the file back; no flush is called in this block.
        LocalStore s("s", dir);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "morvi [storage] store s has no file; using the backup\n");
        EXPECT_EQ(s.value("data"), Value("A"));
        EXPECT_EQ(s.origin(), LocalStore::Origin::Backup);
    }
    // Even with no flush of the game's own, the next start reads its file quietly.
    testing::internal::CaptureStderr();
    LocalStore again("s", dir);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // File and not Backup, which proves that the first start repaired the store.
    EXPECT_EQ(again.origin(), LocalStore::Origin::File);
    EXPECT_EQ(again.value("data"), Value("A"));
    EXPECT_EQ(readBytes(file(".bak")), R"({"data":"A"})");

    // Without a backup a lost file is a fresh store: nothing to say.
    fs::remove(file());
    // The backup has to go as well, or the store would come back from it.
    fs::remove(file(".bak"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(LocalStore("s", dir).origin(), LocalStore::Origin::Nothing);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LocalStoreTest, AFileOverTheSizeLimitIsDamagedAndNotReadIn) {
    seed("A");
    const int fd = ::open(file().c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    // One byte over the limit is enough to be refused. The data then comes from the backup, which
    // seed left beside the file.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(StoreJson::kMaxBytes) + 1), 0);  // sparse, costs nothing
    ::close(fd);
    testing::internal::CaptureStderr();
    LocalStore s("s", dir);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    EXPECT_EQ(s.value("data"), Value("A"));
}

TEST_F(LocalStoreTest, ClearErasesTheFileAndItsBackup) {
    seed("A");
    // Two saves, so that clear faces a file and a backup that were both replaced before.
    seed("B");
    LocalStore s("s", dir);
    // Works on the disk straight away, with no flush. Both copies must go, because a backup left
    // behind would bring the erased data back at the next start.
    s.clear();
    EXPECT_FALSE(s.has("data"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file(".bak")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LocalStore("s", dir).has("data"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // What is written afterwards starts both copies afresh.
    s.setValue("data", "C");
    ASSERT_TRUE(s.flush());
    // The cleared store stays usable, and its next flush makes both copies again.
    EXPECT_EQ(readBytes(file(".bak")), R"({"data":"C"})");
}

TEST_F(LocalStoreTest, DataTheFileCouldNotReadBackIsNotWritten) {
    seed("A");
    LocalStore s("s", dir);
    Value deep = Value::list();
    // Each round wraps the list in another one. With the first list that makes one level more than
    // kMaxDepth, before the object around the store is even counted.
    for (std::size_t i = 0; i < StoreJson::kMaxDepth; ++i) {
        Value outer = Value::list();
        outer.push(std::move(deep));
        deep = std::move(outer);
    }
    s.setValue("data", deep);
    testing::internal::CaptureStderr();
    // Refused before the file is touched, so the last good save stays readable.
    EXPECT_FALSE(s.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not written"), std::string::npos);
    EXPECT_EQ(LocalStore("s", dir).value("data"), Value("A"));
}

TEST_F(LocalStoreTest, AFolderThatCannotBeMadeFailsTheFlushQuietlyForTheGame) {
    // A plain file stands where a folder would be needed, so the path below it cannot be created
    // by any user.
    writeBytes(dir / "blocker", "");
    LocalStore s("s", dir / "blocker" / "inner");
    s.setValue("x", 1);
    testing::internal::CaptureStderr();
    // The failure is a false result and a line on stderr, not an exception the game would have to
    // catch.
    EXPECT_FALSE(s.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
}

TEST_F(LocalStoreTest, EveryNameBecomesOneFileInsideTheFolder) {
    // Names that would leave the folder, name a folder or need escaping, next to ordinary ones.
    // "a/b" and "a%2Fb" stand together because they would end up as the same file if the percent
    // sign were not escaped as well.
    const char* const names[] = {"levelsProgress_v1.0", "../evil", "..", ".", "a/b", "a%2Fb", "/etc/passwd",
                                 "x y", "sl\\ash", "\xC3\xA9t\xC3\xA9", "nul\x01l", "~", "A-b_c.d"};
    std::set<std::string> files;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string f = LocalStore::fileNameFor(name);
        EXPECT_EQ(f.find('/'), std::string::npos);
        EXPECT_EQ(f.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-%"),
                  std::string::npos);
        files.insert(f);
        LocalStore s(name, dir);
        EXPECT_EQ(s.file().parent_path(), dir);
        s.setValue("name", name);
        ASSERT_TRUE(s.flush());
        // Reads its own name back, which fails if another name in the list had taken the same
        // file.
        EXPECT_EQ(LocalStore(name, dir).value("name"), Value(name));
    }
    // As many different file names as names, so no two of them share a file.
    EXPECT_EQ(files.size(), std::size(names));
    EXPECT_EQ(LocalStore::fileNameFor("levelsProgress_v1.0"), "levelsProgress_v1.0");
    // The slash alone is escaped. The two dots can stay, since without a slash they are ordinary
    // characters of a file name.
    EXPECT_EQ(LocalStore::fileNameFor("../evil"), "..%2Fevil");
    // Nothing reached the folder's parent.
    for (const auto& entry : fs::directory_iterator(dir.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos);
    EXPECT_THROW(LocalStore::fileNameFor(""), IllegalOperationError);
    // A name too long for a file is refused by an exception instead of being cut, which could make
    // two names one.
    EXPECT_THROW(LocalStore::fileNameFor(std::string(300, 'a')), IllegalOperationError);
}

TEST(LocalStoreFolder, FollowsTheDataDirectoryVariables) {
    // The first three are values for the variables, with a null pointer for one that is not set.
    struct Case {
        const char* morvi;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The order of preference is MORVI_DATA_DIR as it stands, then XDG_DATA_HOME with morvi added,
    // then the usual place under HOME. An empty variable counts as not set, and a relative XDG
    // path is passed over.
    const Case cases[] = {
        {"/data/m", "/xdg", "/home/p", "/data/m"},
        {nullptr, "/xdg", "/home/p", "/xdg/morvi"},
        {"", "/xdg", "/home/p", "/xdg/morvi"},
        {nullptr, "relative", "/home/p", "/home/p/.local/share/morvi"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/morvi"},
    };
    // Copies the value, because the text getenv points to may change with the next setenv, and
    // keeps unset apart from empty.
    const auto keep = [](const char* n) -> std::optional<std::string> {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto put = [](const char* n, const std::optional<std::string>& v) {
        if (v)
            ::setenv(n, v->c_str(), 1);
        else
            ::unsetenv(n);
    };
    // The environment belongs to the whole process, so it is put back after the loop. The checks
    // in the loop do not leave the test, so the restoring lines are reached.
    const auto saved = std::array{keep("MORVI_DATA_DIR"), keep("XDG_DATA_HOME"), keep("HOME")};
    for (const auto& c : cases) {
        put("MORVI_DATA_DIR", c.morvi ? std::optional<std::string>(c.morvi) : std::nullopt);
        put("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        put("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(LocalStore::defaultFolder(), fs::path(c.expected));
    }
    put("MORVI_DATA_DIR", saved[0]);
    put("XDG_DATA_HOME", saved[1]);
    put("HOME", saved[2]);
}

// --- Flushes cut short by a kill ---

// Big enough that a flush takes a while; every chunk carries the generation.
Value bigData(int generation) {
    // 400 chunks of a little over 10,000 characters make about 4 MB. The generation in front of
    // each chunk shows a mix of two saves, and the changing letter shows chunks out of place.
    Value list = Value::list();
    for (int i = 0; i < 400; ++i) list.push(Value(std::to_string(generation) + std::string(10'000, 'a' + i % 26)));
    Value m = Value::map();
    m["gen"] = generation;
    m["chunks"] = std::move(list);
    return m;
}

// Runs once for each flush step, with the step at which the process is to die as its parameter.
class InterruptedFlushTest : public LocalStoreTest, public ::testing::WithParamInterface<LocalStore::FlushStep> {};

TEST_P(InterruptedFlushTest, TheNextStartReadsTheOldOrTheNewDataWhole) {
    seed(bigData(1));
    seed(bigData(2));  // file and backup hold 2
    const LocalStore::FlushStep killAt = GetParam();

    // The flush runs in a child process, so the kill ends that process and leaves the test
    // running.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LocalStore s("s", dir);
        s.setValue("data", bigData(3));
        s.setFlushStepHook([killAt](LocalStore::FlushStep step) {
            // SIGKILL cannot be caught, so no destructor or cleanup of the child runs and the disk
            // stays as the step left it.
            if (step == killAt) ::raise(SIGKILL);
        });
        s.flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended by itself did not reach the step, and the checks below would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Both copies are whole at every step: the file moves on at its
    // rename, the backup at its own, after the file.
    const auto backup = StoreJson::parse(readBytes(file(".bak")));
    ASSERT_TRUE(backup.has_value());
    // The comparison relies on the steps having rising values in the order they happen. Killed at
    // TempSynced both copies hold 2, at Replaced the file holds 3 and the backup 2, and at
    // BackupReplaced both hold 3.
    EXPECT_EQ((*backup)["data"], bigData(killAt >= LocalStore::FlushStep::BackupReplaced ? 3 : 2));
    testing::internal::CaptureStderr();
    LocalStore s("s", dir);
    // No message, since a leftover temporary file is not damage and the store's own file is whole.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(s.value("data"), bigData(killAt >= LocalStore::FlushStep::Replaced ? 3 : 2));
    EXPECT_FALSE(fs::exists(file(".corrupt")));
}

// A step added to the flush has to be listed here too, or no kill is tried at it.
INSTANTIATE_TEST_SUITE_P(EachStep, InterruptedFlushTest,
                         ::testing::Values(LocalStore::FlushStep::TempOpened, LocalStore::FlushStep::TempHalfWritten,
                                           LocalStore::FlushStep::TempWritten, LocalStore::FlushStep::TempSynced,
                                           LocalStore::FlushStep::Replaced, LocalStore::FlushStep::BackupSynced,
                                           LocalStore::FlushStep::BackupReplaced));

// --- Flushes on the store writer's thread ---

TEST_F(LocalStoreTest, AWriteOffTheThreadWritesTheSameBytesByTheSameSteps) {
    const Value data = bigData(4);
    const auto mainThread = std::this_thread::get_id();
    // The hook runs on the writer's thread in the second round, so the records it fills are
    // guarded.
    std::mutex mutex;
    std::vector<LocalStore::FlushStep> steps[2];
    std::set<bool> onMainThread[2];
    std::string written[2][2];
    // Round 0 flushes on this thread and round 1 on the writer's; the arrays above are indexed by
    // the round.
    for (int offThread = 0; offThread < 2; ++offThread) {
        // Both rounds begin without any files, so neither the steps nor the bytes can differ
        // because of older copies.
        fs::remove_all(dir);
        StoreWriter writer;
        LocalStore s("s", dir);
        s.setValue("data", data);
        s.setFlushStepHook([&, offThread](LocalStore::FlushStep step) {
            std::lock_guard lock(mutex);
            steps[offThread].push_back(step);
            onMainThread[offThread].insert(std::this_thread::get_id() == mainThread);
        });
        ASSERT_TRUE(offThread ? s.flushOn(writer) : s.flush());
        // The files may be read once the writer is idle. In round 0 it was given nothing to do.
        writer.wait();
        written[offThread][0] = readBytes(file());
        written[offThread][1] = readBytes(file(".bak"));
    }
    EXPECT_EQ(written[1][0], written[0][0]);
    EXPECT_EQ(written[1][1], written[0][0]);  // the backup from the same bytes
    EXPECT_EQ(written[0][1], written[0][0]);
    EXPECT_EQ(steps[1], steps[0]);
    EXPECT_EQ(onMainThread[0], std::set<bool>{true});
    // A set with the one value false: each step of the second round ran away from the main thread.
    EXPECT_EQ(onMainThread[1], std::set<bool>{false});
}

TEST_F(LocalStoreTest, ASaveStillRunningAtExitIsFinishedBeforeTheExitSave) {
    StoreWriter writer;
    LocalStore s("s", dir);
    const auto mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> log;
    std::atomic<bool> started{false};
    s.setFlushStepHook([&](LocalStore::FlushStep step) {
        // Tells the two saves apart by their thread: the writer's is logged as "minute", the one
        // made here as "exit".
        const bool minute = std::this_thread::get_id() != mainThread;
        if (minute && step == LocalStore::FlushStep::TempHalfWritten) {
            // Lets the main thread go on when the write is known to be half done. Without this
            // signal the exit save might come before the other has begun, and the overlap would
            // not be tested.
            started = true;
            // A slow disk: the exit save comes while this write is half done.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        std::lock_guard lock(mutex);
        log.push_back(std::string(minute ? "minute " : "exit ") + std::to_string(static_cast<int>(step)));
    });
    s.setValue("data", bigData(1));
    ASSERT_TRUE(s.flushOn(writer));
    while (!started) std::this_thread::yield();
    // Changes the field while the writer is still busy with the first data. That save must neither
    // pick up the change nor overwrite the later one.
    s.setValue("data", bigData(2));
    ASSERT_TRUE(s.flush());

    // Gives the position of an entry in the log, or the log's size if it is not there.
    const auto at = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    const std::string lastOfMinute = "minute " + std::to_string(static_cast<int>(LocalStore::FlushStep::BackupReplaced));
    const std::string firstOfExit = "exit " + std::to_string(static_cast<int>(LocalStore::FlushStep::TempOpened));
    // Makes sure the first save really ran to its last step; otherwise its position would be the
    // size of the log and mean nothing.
    ASSERT_LT(at(lastOfMinute), static_cast<std::ptrdiff_t>(log.size()));
    EXPECT_LT(at(lastOfMinute), at(firstOfExit));
    // The flush on this thread waited for the writer, so nothing is left that could land on top of
    // the newer data.
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(LocalStore("s", dir).value("data"), bigData(2));
    EXPECT_EQ(readBytes(file(".bak")), readBytes(file()));
}

TEST_F(LocalStoreTest, KillsAtRandomMomentsOfAFlushNeverLeaveABrokenStore) {
    seed(bigData(0));
    // How long one flush takes here, to spread the kills over it.
    std::chrono::microseconds flushTime{};
    {
        LocalStore s("s", dir);
        s.setValue("data", bigData(1));
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(s.flush());
        // Measured on this machine with data of the same size as in the loop, so the kills fall in
        // the right range on slow and fast disks alike.
        flushTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
    }

    // A fixed seed gives the same series of random numbers in each run, though the exact moment of
    // a kill still depends on the system.
    std::mt19937 rng(11);
    int generation = 1;
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE(attempt);
        // The child uses this pipe to say that it is about to flush.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        LocalStore s("s", dir);  // read before the fork: the child only flushes
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The large data is built before the signal, so the delay in the parent covers the
            // flush and not this preparation.
            s.setValue("data", bigData(generation + 1));
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(2);
            s.flush();
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own writing end by now, so if the child died early the read
        // would return 0 and fail the test instead of waiting for ever.
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        // From 0 to twice the flush time plus 100 microseconds. With a flush of 5000 that is up to
        // 10100, so some kills fall inside the flush and others after its end.
        const auto delay = std::uniform_int_distribution<long>(0, flushTime.count() * 2 + 100)(rng);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaping the child makes sure it writes nothing more before the store is read. A child
        // that had already finished keeps its exit status until here, and the kill does not change
        // it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        testing::internal::CaptureStderr();
        LocalStore after("s", dir);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const int got = after.value("data")["gen"].asInt(-1);
        // A child that ended by itself had completed its flush, so only the new generation will
        // do. After a kill either one is right, as it depends on whether the rename had happened.
        if (WIFEXITED(status)) {
            EXPECT_EQ(got, generation + 1);
        } else {
            EXPECT_TRUE(got == generation || got == generation + 1) << got;
        }
        // Compares every chunk with the generation found, so a file put together from two saves
        // would fail although its number looks right.
        ASSERT_EQ(after.value("data"), bigData(got));
        EXPECT_FALSE(fs::exists(file(".corrupt")));
        // The next round builds on what is really on the disk: after an early kill the number
        // stays, after a finished rename it moves on by one.
        generation = got;
    }
}

}  // namespace
