#pragma once
// The debug output: one line on stderr, "morvi [area] text", printf-style.
// The area names the part of the game that speaks ("profile", "levels",
// "storage", ...), so a trace says where to look. Never pass it a secret.

namespace morvi::platform {

void debugLog(const char* area, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace morvi::platform
