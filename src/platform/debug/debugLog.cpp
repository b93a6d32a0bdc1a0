/*
 * Builds the whole line in memory, measuring the formatted text first, and then writes it to
 * stderr.
 */
#include "platform/debug/debugLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace morvi::platform {

void debugLog(const char* area, const char* format, ...) {
    std::string line = "morvi [";
    line += area;
    line += "] ";
    std::va_list args;
    va_start(args, format);
    // Formatting uses up an argument list, so the measuring pass gets its own copy.
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
        const std::size_t start = line.size();
        // vsnprintf also writes a terminating zero: a text of 2 gets room for 3 and is then cut
        // back to 2.
        line.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data() + start, static_cast<std::size_t>(length) + 1, format, args);
        line.resize(start + static_cast<std::size_t>(length));
    }
    va_end(args);
    line += '\n';
    // One write, so lines from the store writer and the game never interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace morvi::platform
