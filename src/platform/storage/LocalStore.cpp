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
#include "platform/storage/StoreJson.h"

namespace morvi::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileName = 200;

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

enum class ReadResult { Missing, Read, Unreadable };

// A regular file of at most the store size limit, read whole.
ReadResult readFile(const fs::path& path, std::string& out) {
    out.clear();
    // Non-blocking, so that a FIFO planted under the name cannot hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > StoreJson::kMaxBytes) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > StoreJson::kMaxBytes) {
            ::close(fd);
            return ReadResult::Unreadable;
        }
    }
    ::close(fd);
    return ReadResult::Read;
}

// A store file's data: a JSON object, or nothing. `present` tells whether there was a file at all.
std::optional<Value> readStore(const fs::path& path, bool& present) {
    std::string bytes;
    const ReadResult r = readFile(path, bytes);
    present = r != ReadResult::Missing;
    if (r != ReadResult::Read) return std::nullopt;
    std::optional<Value> data = StoreJson::parse(bytes);
    if (!data || !data->isMap()) return std::nullopt;
    return data;
}

// Moves a damaged file out of the way, replacing an older one; tells where it is now.
std::string moveAside(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return to.string();
    return from.string() + " (could not move it)";
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a copy of `from` as `to`, synced; for file systems without hard links.
bool copyFile(const fs::path& from, const fs::path& to) {
    std::string bytes;
    if (readFile(from, bytes) != ReadResult::Read) return false;
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

LocalStore::LocalStore(std::string_view name) : LocalStore(name, defaultFolder()) {}

LocalStore::LocalStore(std::string_view name, fs::path folder) : m_name(name), m_folder(std::move(folder)) {
    const std::string base = fileNameFor(name) + ".json";
    m_file = m_folder / base;
    m_backup = m_folder / (base + ".bak");
    m_corrupt = m_folder / (base + ".corrupt");
    m_temp = m_folder / (base + ".tmp");
    load();
}

fs::path LocalStore::defaultFolder() {
    if (const char* dir = std::getenv("MORVI_DATA_DIR"); dir && *dir) return fs::path(dir);
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "morvi";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "morvi";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".local" / "share" / "morvi";
    return fs::path("morvi-data");
}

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

const Value& LocalStore::value(std::string_view key) const {
    static const Value kNull;
    auto it = m_fields.find(key);
    return it != m_fields.end() ? *it->second : kNull;
}

bool LocalStore::has(std::string_view key) const { return m_fields.find(key) != m_fields.end(); }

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

void LocalStore::install(Value data) {
    m_fields.clear();
    for (auto& [key, value] : data.entries()) m_fields.emplace(key, std::make_shared<Value>(std::move(value)));
}

void LocalStore::load() {
    bool filePresent = false;
    bool backupPresent = false;
    if (std::optional<Value> data = readStore(m_file, filePresent)) {
        install(std::move(*data));
        m_fileGood = true;
        return;
    }
    const fs::path backupCorrupt = m_backup.string() + ".corrupt";
    if (!filePresent) {
        // Only a recovery that was not followed by a flush leaves a backup without its file.
        if (std::optional<Value> data = readStore(m_backup, backupPresent)) {
            install(std::move(*data));
            std::fprintf(stderr, "morvi: store %s has no file; using the backup\n", m_name.c_str());
        } else if (backupPresent) {
            const std::string kept = moveAside(m_backup, backupCorrupt);
            std::fprintf(stderr, "morvi: store %s has no file and its backup is damaged, kept as %s; using the defaults\n",
                         m_name.c_str(), kept.c_str());
        }
        return;
    }
    const std::string kept = moveAside(m_file, m_corrupt);
    if (std::optional<Value> data = readStore(m_backup, backupPresent)) {
        install(std::move(*data));
        std::fprintf(stderr, "morvi: store %s is damaged, kept as %s; using the backup\n", m_name.c_str(), kept.c_str());
    } else if (backupPresent) {
        const std::string keptBackup = moveAside(m_backup, backupCorrupt);
        std::fprintf(stderr,
                     "morvi: store %s is damaged, kept as %s; its backup is damaged too, kept as %s; using the defaults\n",
                     m_name.c_str(), kept.c_str(), keptBackup.c_str());
    } else {
        std::fprintf(stderr, "morvi: store %s is damaged, kept as %s; using the defaults\n", m_name.c_str(), kept.c_str());
    }
}

bool LocalStore::keepBackup() {
    const fs::path temp = m_backup.string() + ".tmp";
    ::unlink(temp.c_str());
    if (::link(m_file.c_str(), temp.c_str()) != 0 && !copyFile(m_file, temp)) {
        ::unlink(temp.c_str());
        return false;
    }
    const bool ok = ::rename(temp.c_str(), m_backup.c_str()) == 0;
    // A rename between two names of one file does nothing and leaves the temporary name.
    ::unlink(temp.c_str());
    return ok;
}

bool LocalStore::flush() {
    std::vector<std::pair<std::string_view, const Value*>> members;
    members.reserve(m_fields.size());
    for (const auto& [key, value] : m_fields) members.emplace_back(key, value.get());
    const std::optional<std::string> bytes = StoreJson::writeObject(members);
    if (!bytes) {
        std::fprintf(stderr, "morvi: store %s holds more than a store file can keep; not written\n", m_name.c_str());
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_folder, ec);

    const auto fail = [&](int fd) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(m_temp.c_str());
        std::fprintf(stderr, "morvi: store %s could not be written: %s\n", m_name.c_str(), std::strerror(err));
        return false;
    };
    const int fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(-1);
    step(FlushStep::TempOpened);
    const std::size_t half = bytes->size() / 2;
    if (!writeAll(fd, bytes->data(), half)) return fail(fd);
    step(FlushStep::TempHalfWritten);
    if (!writeAll(fd, bytes->data() + half, bytes->size() - half)) return fail(fd);
    step(FlushStep::TempWritten);
    if (::fsync(fd) != 0) return fail(fd);
    if (::close(fd) != 0) return fail(-1);
    step(FlushStep::TempSynced);

    // The file being replaced becomes the backup, but only one known to be whole.
    if (m_fileGood) keepBackup();
    step(FlushStep::BackupKept);
    if (::rename(m_temp.c_str(), m_file.c_str()) != 0) return fail(-1);
    step(FlushStep::Replaced);
    syncFolder(m_folder);
    m_fileGood = true;
    return true;
}

void LocalStore::clear() {
    m_fields.clear();
    // The backup goes first: a file without its backup still reads as itself.
    ::unlink(m_backup.c_str());
    ::unlink(m_file.c_str());
    ::unlink(m_temp.c_str());
    syncFolder(m_folder);
    m_fileGood = false;
}

}  // namespace morvi::platform
