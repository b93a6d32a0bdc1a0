/*
 * Keeps the fields of a named store in memory as shared handles and carries them to and from a
 * JSON file and its backup. Opening a store derives its paths from the encoded name and loads at
 * once: the file first, then the backup, else no fields. Saving turns the fields into bytes on the
 * calling thread, then hands paths and bytes to one static routine, either directly or as a job on
 * a writer thread. Both ways use the same temporary files, so a direct save, a clear or a change
 * of writer first waits for the job handed out before.
 */
#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/RegularFile.h"
#include "platform/debug/debugLog.h"
#include "platform/storage/StoreJson.h"

namespace morvi::platform {

namespace fs = std::filesystem;

namespace {

// Applies to the encoded name without suffixes. The longest suffix used here, ".json.bak.corrupt",
// adds 17 bytes, so a file name comes to 217 at most.
constexpr std::size_t kMaxFileName = 200;

// Loops because write may take only part of the data: if 4 of 10 bytes are taken, the next turn
// offers the remaining 6 from data + 4. A call interrupted by a signal is repeated; on another
// error errno is left for the caller to report.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A store file's data: a JSON object, or nothing. `present` tells whether there was a file at all.
std::optional<Value> readStore(const fs::path& path, bool& present) {
    std::string bytes;
    const RegularFile::Result r = RegularFile::read(path, StoreJson::kMaxBytes, bytes);
    // Whatever exists but cannot be used counts as present too, so that load treats it as damaged
    // and not as a fresh device.
    present = r != RegularFile::Result::Missing;
    if (r != RegularFile::Result::Read) return std::nullopt;
    std::optional<Value> data = StoreJson::parse(bytes);
    // Fields need names, so valid JSON with another root, such as [1], is refused like a damaged
    // file.
    if (!data || !data->isMap()) return std::nullopt;
    return data;
}

// Moves a damaged file out of the way, replacing an older one; tells where it is now.
std::string moveAside(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return to.string();
    return from.string() + " (could not move it)";
}

// Makes a rename or removal in the folder durable, which syncing the file alone does not. Done as
// a best effort: a failure is not reported.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalStore::LocalStore(std::string_view name) : LocalStore(name, defaultFolder()) {}

LocalStore::LocalStore(std::string_view name, fs::path folder) {
    const std::string base = fileNameFor(name) + ".json";
    m_files.name = name;
    m_files.folder = std::move(folder);
    m_files.file = m_files.folder / base;
    m_files.temp = m_files.folder / (base + ".tmp");
    m_files.backup = m_files.folder / (base + ".bak");
    m_files.backupTemp = m_files.folder / (base + ".bak.tmp");
    m_corrupt = m_files.folder / (base + ".corrupt");
    // Comes last because load needs the paths set above and may already write through them.
    load();
}

fs::path LocalStore::defaultFolder() {
    // Here and below, a variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("MORVI_DATA_DIR"); dir && *dir) return fs::path(dir);
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "morvi";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "morvi";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".local" / "share" / "morvi";
    // Relative, so this last resort depends on the working directory.
    return fs::path("morvi-data");
}

// Since '%' is itself encoded, two names cannot give the same result: "a/b" becomes "a%2Fb", while
// the literal name "a%2Fb" becomes "a%252Fb". An empty name or a result over the limit raises
// IllegalOperationError.
std::string LocalStore::fileNameFor(std::string_view name) {
    if (name.empty()) throw IllegalOperationError("A local store needs a name");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        if (keep) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // "." and ".." cannot come out: the caller always appends a suffix.
    if (out.size() > kMaxFileName) throw IllegalOperationError("Local store name too long: " + out.substr(0, 40));
    return out;
}

LocalStore::Field LocalStore::field(std::string_view key) const {
    auto it = m_fields.find(key);
    return it != m_fields.end() ? it->second : nullptr;
}

// The reference points into the field's shared value, so it may dangle once the field is replaced,
// removed or cleared. The handle needs no null check, because setField and install never store a
// null one.
const Value& LocalStore::value(std::string_view key) const {
    static const Value kNull;
    auto it = m_fields.find(key);
    return it != m_fields.end() ? *it->second : kNull;
}

bool LocalStore::has(std::string_view key) const { return m_fields.find(key) != m_fields.end(); }

// Replacing a field swaps the handle, not the value behind it: whoever holds the earlier handle
// keeps the old value, and changes made through it no longer reach the store.
void LocalStore::setField(std::string_view key, Field value) {
    if (!value) {
        remove(key);
        return;
    }
    auto it = m_fields.find(key);
    if (it != m_fields.end())
        it->second = std::move(value);
    else
        m_fields.emplace(std::string(key), std::move(value));
}

void LocalStore::setValue(std::string_view key, Value value) { setField(key, std::make_shared<Value>(std::move(value))); }

void LocalStore::remove(std::string_view key) {
    auto it = m_fields.find(key);
    if (it != m_fields.end()) m_fields.erase(it);
}

// Expects a map, which readStore has checked. Each value moves into a handle of its own, so
// handles given out before no longer belong to the store.
void LocalStore::install(Value data) {
    m_fields.clear();
    for (auto& [key, value] : data.entries()) m_fields.emplace(key, std::make_shared<Value>(std::move(value)));
}

void LocalStore::load() {
    const char* name = m_files.name.c_str();
    bool filePresent = false;
    bool backupPresent = false;
    if (std::optional<Value> data = readStore(m_files.file, filePresent)) {
        install(std::move(*data));
        m_origin = Origin::File;
        return;
    }
    const fs::path backupCorrupt = m_files.backup.string() + ".corrupt";
    std::optional<std::string> keptFile;
    // Moved before the backup is used, since the flush below would otherwise rename a new file
    // over the damaged one.
    if (filePresent) keptFile = moveAside(m_files.file, m_corrupt);
    std::optional<Value> data = readStore(m_files.backup, backupPresent);
    if (data) {
        install(std::move(*data));
        m_origin = Origin::Backup;
        if (keptFile)
            debugLog("storage", "store %s is damaged, kept as %s; using the backup", name, keptFile->c_str());
        else
            debugLog("storage", "store %s has no file; using the backup", name);
        // Written back at once: the next start reads its own file again, and
        // the backup is not left as the only copy.
        flush();
        return;
    }
    // With neither copy there, the origin stays Nothing and no report is made.
    if (!filePresent && !backupPresent) return;
    m_origin = Origin::Defaults;
    std::string report = "store " + m_files.name;
    if (keptFile) report += " is damaged, kept as " + *keptFile;
    else report += " has no file";
    // Reached with a backup present only when it could not be read. A damaged file with no backup
    // at all also ends as Defaults.
    if (backupPresent) {
        const std::string keptBackup = moveAside(m_files.backup, backupCorrupt);
        report += keptFile ? "; its backup is damaged too, kept as " : " and its backup is damaged, kept as ";
        report += keptBackup;
    }
    debugLog("storage", "%s; using the defaults", report.c_str());
}

// The views and pointers lead into m_fields and are used only within this call. Fields come out in
// key order, as the map sorts them.
std::optional<std::string> LocalStore::bytes() const {
    std::vector<std::pair<std::string_view, const Value*>> members;
    members.reserve(m_fields.size());
    for (const auto& [key, value] : m_fields) members.emplace_back(key, value.get());
    std::optional<std::string> out = StoreJson::writeObject(members);
    if (!out)
        debugLog("storage", "store %s holds more than a store file can keep; not written",
                 m_files.name.c_str());
    return out;
}

// Returns with no write of this store pending, and forgets the writer so that a later flush does
// not wait on it again.
void LocalStore::waitForWriter() {
    if (m_writer) m_writer->wait();
    m_writer = nullptr;
}

bool LocalStore::flush() {
    // An older job still running would share the temporary files, and could put its older bytes
    // over the newer ones.
    waitForWriter();
    const std::optional<std::string> data = bytes();
    return data && write(m_files, *data, m_flushStepHook);
}

bool LocalStore::flushOn(StoreWriter& writer) {
    std::optional<std::string> data = bytes();
    if (!data) return false;
    // Two writers could run this store's jobs at the same time, so the earlier writer is waited
    // for before the change.
    if (m_writer && m_writer != &writer) waitForWriter();
    m_writer = &writer;
    // The job holds copies of the paths, bytes and hook and touches nothing of the store, so
    // fields may change while it runs; such changes wait for the next flush.
    writer.post(m_files.file.string(), [files = m_files, data = std::move(*data), hook = m_flushStepHook] {
        write(files, data, hook);
    });
    return true;
}

// Writes the same bytes twice, file then backup. If the first copy fails the second is not tried,
// which leaves the backup with the save before.
bool LocalStore::write(const Files& files, const std::string& bytes, const FlushHook& hook) {
    const auto step = [&hook](FlushStep s) {
        if (hook) hook(s);
    };
    std::error_code ec;
    // The error is not looked at here: without a folder, opening the temporary file fails and that
    // is reported.
    fs::create_directories(files.folder, ec);

    // One copy: a temporary file written whole and synced, then renamed over
    // the old one. Only then is the next copy begun.
    const auto writeCopy = [&](const fs::path& temp, const fs::path& to, bool first) {
        const auto fail = [&](int fd) {
            // Taken first, because close and unlink may change errno before it is reported.
            const int err = errno;
            if (fd >= 0) ::close(fd);
            ::unlink(temp.c_str());
            debugLog("storage", "store %s could not be written%s: %s", files.name.c_str(),
                     first ? "" : " (its backup)", std::strerror(err));
            return false;
        };
        // O_TRUNC drops what an interrupted flush left behind; mode 0600 lets only the owner read
        // a newly created file.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return fail(-1);
        if (first) step(FlushStep::TempOpened);
        // Split only to give the hook a point with part of the data on the device: 7 bytes go out
        // as 3, then 4.
        const std::size_t half = bytes.size() / 2;
        if (!writeAll(fd, bytes.data(), half)) return fail(fd);
        if (first) step(FlushStep::TempHalfWritten);
        if (!writeAll(fd, bytes.data() + half, bytes.size() - half)) return fail(fd);
        if (first) step(FlushStep::TempWritten);
        if (::fsync(fd) != 0) return fail(fd);
        // Passes -1 on failure because the descriptor must not be closed a second time.
        if (::close(fd) != 0) return fail(-1);
        step(first ? FlushStep::TempSynced : FlushStep::BackupSynced);
        if (::rename(temp.c_str(), to.c_str()) != 0) return fail(-1);
        step(first ? FlushStep::Replaced : FlushStep::BackupReplaced);
        syncFolder(files.folder);
        return true;
    };
    // The file is whole before its backup is touched, and the backup is
    // whole again before the next flush begins: at every moment one of the
    // two holds the newest save whole.
    return writeCopy(files.temp, files.file, true) && writeCopy(files.backupTemp, files.backup, false);
}

void LocalStore::clear() {
    // A job still pending would bring the files back after they were removed.
    waitForWriter();
    m_fields.clear();
    // The backup goes first: a file without its backup still reads as itself.
    ::unlink(m_files.backup.c_str());
    ::unlink(m_files.file.c_str());
    ::unlink(m_files.temp.c_str());
    ::unlink(m_files.backupTemp.c_str());
    syncFolder(m_files.folder);
}

}  // namespace morvi::platform
