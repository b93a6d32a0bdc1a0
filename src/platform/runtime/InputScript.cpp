/*
 * Reads a script into a list of actions and translates key names to codes and back. parse() takes
 * one line at a time, trims it and splits off the first word, which decides how the rest is read.
 * The first bad line ends the parse with null, so a caller never gets half a script. keyCode() and
 * keyName() search the same table, which lets a recorded key be replayed.
 */
#include "platform/runtime/InputScript.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/runtime/StageEvent.h"

namespace morvi::platform {

namespace {

// Names match exactly, in lower case. The array's size is part of its type and has to grow with a
// new entry.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> kNamedKeys{{
    {"back", StageEvent::BACK_KEY},
    {"enter", StageEvent::KEY_ENTER},
    {"backspace", StageEvent::KEY_BACKSPACE},
    {"delete", StageEvent::KEY_DELETE},
    {"left", StageEvent::KEY_LEFT},
    {"right", StageEvent::KEY_RIGHT},
    {"home", StageEvent::KEY_HOME},
    {"end", StageEvent::KEY_END},
}};

// The casts matter: isspace() is undefined for negative values, which bytes of UTF-8 text can be
// where char is signed. A carriage return counts as space, so files with CRLF line ends parse too.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The first word and the rest, trimmed.
std::pair<std::string_view, std::string_view> split(std::string_view s) {
    std::size_t end = 0;
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
    return {s.substr(0, end), trim(s.substr(end))};
}

// The whole string has to be used up, so "12px" fails. from_chars accepts "inf" and "nan", which
// the last test turns away.
bool number(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Zero is allowed; "-1" parses but is refused for its sign, and "2.5" because reading stops at the
// point.
bool whole(std::string_view s, std::int64_t& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

}  // namespace

std::optional<std::uint32_t> InputScript::keyCode(std::string_view name) {
    for (const auto& [n, code] : kNamedKeys)
        if (n == name) return code;
    // Letters share one code in either case: "a" and "A" both give 65, which keyName() writes as
    // "a".
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(name[0])));
    return std::nullopt;
}

std::optional<std::string> InputScript::keyName(std::uint32_t code) {
    for (const auto& [n, c] : kNamedKeys)
        if (c == code) return std::string(n);
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(std::tolower(static_cast<int>(code))));
    return std::nullopt;
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::int32_t& errorLine, std::string& error) {
    InputScript script;
    std::int32_t lineNumber = 0;
    // The second condition lets an empty text through once, so it gives a script without actions
    // rather than an error.
    while (!text.empty() || lineNumber == 0) {
        const std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // A line break at the very end leaves nothing behind it, so it adds no further line.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        // Sets both error outputs and returns the null that parse() passes on; on success they are
        // left untouched.
        const auto fail = [&](std::string why) {
            errorLine = lineNumber;
            error = std::move(why);
            return std::nullopt;
        };
        const auto [word, rest] = split(line);
        Action action;
        action.line = lineNumber;
        if (word == "wait") {
            action.kind = Kind::Wait;
            if (!whole(rest, action.frames)) return fail("wait needs a whole number of frames");
        } else if (word == "tap" || word == "press" || word == "move" || word == "release" || word == "tap-cell") {
            action.kind = word == "tap"       ? Kind::Tap
                          : word == "press"   ? Kind::Press
                          : word == "move"    ? Kind::Move
                          : word == "release" ? Kind::Release
                                              : Kind::TapCell;
            const auto [first, second] = split(rest);
            // Splitting twice finds a surplus word: "tap 10 20 30" leaves "30" in extra and fails.
            // "tap 10" leaves second2 empty, which number() and whole() refuse.
            const auto [second2, extra] = split(second);
            if (!extra.empty()) return fail(std::string(word) + " takes two numbers");
            if (action.kind == Kind::TapCell) {
                std::int64_t c = 0, r = 0;
                if (!whole(first, c) || !whole(second2, r)) return fail("tap-cell needs a column and a row from 0");
                action.x = static_cast<double>(c);
                action.y = static_cast<double>(r);
            } else if (!number(first, action.x) || !number(second2, action.y)) {
                return fail(std::string(word) + " needs X and Y in pixels");
            }
        } else if (word == "tap-text" || word == "type" || word == "shot") {
            action.kind = word == "tap-text" ? Kind::TapText : word == "type" ? Kind::Type : Kind::Shot;
            if (rest.empty()) return fail(std::string(word) + " needs a text");
            // Only the ends were trimmed, so spaces inside the text are kept as written.
            action.text = std::string(rest);
        } else if (word == "key") {
            action.kind = Kind::Key;
            // The whole rest is the name, so "key left right" fails instead of pressing the first
            // key.
            const auto code = keyCode(rest);
            if (!code) return fail("no key named '" + std::string(rest) + "'");
            action.keyCode = *code;
            action.text = std::string(rest);
        } else {
            return fail("no action '" + std::string(word) + "'");
        }
        script.m_actions.push_back(std::move(action));
        if (text.empty()) break;
    }
    return script;
}

}  // namespace morvi::platform
