#pragma once
// The game's event stream (--events FILE, "-" for standard output): one JSON
// object per line with the frame and the event's name first, then its
// fields in the order given, e.g.
//   GameEvents::_emit("screen", {{"id", "classic"}});
// Nothing is written while no stream is open. Each line is flushed at once,
// so a run that ends badly keeps every event before its end.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/data/Value.h"
#include "platform/runtime/Runtime.h"

namespace morvi::app {

class GameEvents {
public:
    using Field = std::pair<const char*, platform::Value>;

    GameEvents() = delete;

    // False, with the reason, when the file cannot be written.
    static bool _open(const std::string& target, const platform::Runtime& runtime, std::string& error);
    static void _close();
    static bool _isOpen() { return s_out != nullptr; }
    static void _emit(const std::string& event, std::initializer_list<Field> fields = {});

private:
    static inline std::FILE* s_out = nullptr;
    static inline bool s_ownsFile = false;
    static inline const platform::Runtime* s_runtime = nullptr;
};

}  // namespace morvi::app
