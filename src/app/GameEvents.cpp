/*
 * Turns each event into one JSON line on a single process-wide stream, which is either standard
 * output or a file opened here.
 */
#include "app/GameEvents.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/storage/StoreJson.h"

namespace morvi::app {

bool GameEvents::_open(const std::string& target, const platform::Runtime& runtime, std::string& error) {
    // Closing first means that a failed open leaves no stream at all, so later events are dropped,
    // not sent to the former target.
    _close();
    if (target == "-") {
        s_out = stdout;
        // Standard output is borrowed, so _close lets go of it without closing it.
        s_ownsFile = false;
    } else {
        s_out = std::fopen(target.c_str(), "w");
        if (!s_out) {
            error = "cannot write the events to '" + target + "': " + std::strerror(errno);
            return false;
        }
        s_ownsFile = true;
    }
    s_runtime = &runtime;
    return true;
}

void GameEvents::_close() {
    if (s_out && s_ownsFile) std::fclose(s_out);
    s_out = nullptr;
    s_ownsFile = false;
    s_runtime = nullptr;
}

void GameEvents::_emit(const std::string& event, std::initializer_list<Field> fields) {
    if (!s_out) return;
    const platform::Value frame(static_cast<double>(s_runtime ? s_runtime->frameCount() : 0));
    const platform::Value name(event);
    std::vector<std::pair<std::string_view, const platform::Value*>> members{{"frame", &frame}, {"event", &name}};
    // The members only point at the values, so the line must be built before this call returns.
    for (const Field& field : fields) members.emplace_back(field.first, &field.second);
    const auto line = platform::StoreJson::writeObject(members);
    if (!line) return;
    std::fputs(line->c_str(), s_out);
    std::fputc('\n', s_out);
    std::fflush(s_out);
}

}  // namespace morvi::app
