#pragma once
// The fonts the build copies beside the game, for the text tests: the test
// programs sit one folder below the build's root, where asset/ is.

#include <filesystem>
#include <string>

#include "platform/text/TtfTextEngine.h"

namespace morvi::platform::test {

inline std::filesystem::path buildRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path shippedFonts() { return buildRoot() / "asset" / "fonts"; }

inline const char* const GAME_FAMILIES[] = {"big_noodle_titling", "walibi-holland", "troika"};

// The device font and the game's three families, as the text fields register them.
inline FontRegistry gameFonts() {
    FontRegistry fonts;
    fonts.registerDeviceFont(shippedFonts());
    for (const char* family : GAME_FAMILIES) fonts.registerEmbeddedFont(family, shippedFonts());
    return fonts;
}

inline TextStyle style(const std::string& font, double size, bool bold = false, std::uint32_t color = 0xFFFFFF) {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

}  // namespace morvi::platform::test
