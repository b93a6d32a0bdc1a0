#pragma once
// The application's version text, read once from the application descriptor
// compiled into the program.

#include <optional>
#include <string>
#include <string_view>

namespace morvi::app {

class EmbeddedVersion {
public:
    EmbeddedVersion() = delete;

    // The descriptor as compiled in.
    static std::string_view _descriptor();
    // Read once, then kept: "1.0" with the shipped descriptor.
    static std::string getCurrentVersion();
    // The version text of a descriptor: "default 1.0.0" without one, the
    // empty text when it names no versionNumber.
    static std::string _readVersion(std::optional<std::string_view> descriptor);

    static inline std::optional<std::string> version;
};

}  // namespace morvi::app
