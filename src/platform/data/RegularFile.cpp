/*
 * Opens the path once and makes each check on that descriptor, so the file tested is the file read
 * even if the path is replaced meanwhile. Both read overloads share one template, which fills the
 * caller's buffer chunk by chunk and leaves it empty on any result but Read. The is test goes by
 * path alone and opens nothing.
 */
#include "platform/data/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace morvi::platform {

namespace {

template <class Buffer>
RegularFile::Result readInto(const std::filesystem::path& path, std::size_t maxBytes, Buffer& out) {
    using Result = RegularFile::Result;
    out.clear();
    // Non-blocking, so that opening a FIFO cannot wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist there and
    // counts as missing.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Result::Missing : Result::Unreadable;
    // Each return after the open goes through here, which closes the descriptor and drops a partly
    // read body.
    const auto done = [fd, &out](Result r) {
        ::close(fd);
        if (r != Result::Read) out.clear();
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return done(Result::Unreadable);
    if (!S_ISREG(st.st_mode)) return done(Result::NotAFile);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return done(Result::TooBig);
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A signal came before any byte was read, so nothing is lost by asking again.
            if (errno == EINTR) continue;
            return done(Result::Unreadable);
        }
        if (n == 0) break;
        // Read to the end rather than trusting the size: the file may have grown.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) return done(Result::TooBig);
        out.insert(out.end(), chunk, chunk + n);
    }
    return done(Result::Read);
}

}  // namespace

RegularFile::Result RegularFile::read(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
    return readInto(path, maxBytes, out);
}

RegularFile::Result RegularFile::read(const std::filesystem::path& path, std::size_t maxBytes,
                                      std::vector<std::uint8_t>& out) {
    return readInto(path, maxBytes, out);
}

bool RegularFile::is(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes, as it does in read.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const char* RegularFile::reason(Result result) {
    switch (result) {
        case Result::Read: return "";
        case Result::Missing: return "not found";
        case Result::NotAFile: return "not a regular file";
        case Result::TooBig: return "larger than the size cap";
        case Result::Unreadable: return "cannot be read";
    }
    return "cannot be read";
}

}  // namespace morvi::platform
