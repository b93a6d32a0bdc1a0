#pragma once
// A script of input for the game (--script), one action per line, played on
// the frame clock:
//   wait N            N frames
//   tap X Y           press and release at a stage point (pixels)
//   press X Y / move X Y / release X Y
//   tap-cell C R      the centre of grid cell C, R of the running level
//   tap-text TEXT     the front-most visible, tappable element showing TEXT
//                     (a TEXT starting with "#" is a text key)
//   key back          the back key; key NAME for the others (enter,
//                     backspace, delete, left, right, home, end, a letter or digit)
//   type TEXT         typed text
//   shot FILE         a PNG of the frame
// A line whose first non-blank character is "#" is a comment; blank lines
// are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvi::platform {

class InputScript {
public:
    enum class Kind { Wait, Tap, Press, Move, Release, TapCell, TapText, Key, Type, Shot };

    struct Action {
        Kind kind = Kind::Wait;
        std::int32_t line = 0;  // from 1
        std::int64_t frames = 0;
        double x = 0, y = 0;            // points; tap-cell: column and row
        std::uint32_t keyCode = 0;
        std::string text;               // tap-text, type, shot; key: the key's name
    };

    // Null on the first line that does not parse: its number (from 1) and why.
    static std::optional<InputScript> parse(std::string_view text, std::int32_t& errorLine, std::string& error);
    // The key code of a key name, or none.
    static std::optional<std::uint32_t> keyCode(std::string_view name);
    // The name a key code is written with, or none.
    static std::optional<std::string> keyName(std::uint32_t code);

    const std::vector<Action>& actions() const { return m_actions; }

private:
    std::vector<Action> m_actions;
};

}  // namespace morvi::platform
