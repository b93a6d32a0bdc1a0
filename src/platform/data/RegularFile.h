#pragma once
// Reads a file the game was given only when it is a regular file of at most
// a size: a FIFO, a device or a folder planted under the name is refused
// without blocking, and nothing larger than the cap is read in.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morvi::platform {

class RegularFile {
public:
    enum class Result { Read, Missing, NotAFile, TooBig, Unreadable };

    RegularFile() = delete;

    static Result read(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);
    static Result read(const std::filesystem::path& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);
    // Without reading it (a path handed on to a library).
    static bool is(const std::filesystem::path& path);
    // "not found", "not a regular file", ...; empty for Read.
    static const char* reason(Result result);
};

}  // namespace morvi::platform
