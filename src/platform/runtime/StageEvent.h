#pragma once
// An input event of the platform stage, as the stage hands it to listeners.

#include <cstdint>
#include <string>

namespace morvi::platform {

struct StageEvent {
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    // Typed text, as the platform's input method composed it.
    static constexpr const char* TEXT_INPUT = "textInput";
    // The hardware back key (Escape on a desktop).
    static constexpr std::uint32_t BACK_KEY = 16777238;
    // The editing keys a text input hears, by the device's key codes.
    static constexpr std::uint32_t KEY_BACKSPACE = 8;
    static constexpr std::uint32_t KEY_ENTER = 13;
    static constexpr std::uint32_t KEY_END = 35;
    static constexpr std::uint32_t KEY_HOME = 36;
    static constexpr std::uint32_t KEY_LEFT = 37;
    static constexpr std::uint32_t KEY_RIGHT = 39;
    static constexpr std::uint32_t KEY_DELETE = 46;

    std::string type;
    double stageX = 0;  // screen pixels
    double stageY = 0;
    std::uint32_t keyCode = 0;
    int pointerId = 0;  // 0: the primary pointer
    std::string text;   // TEXT_INPUT: UTF-8
};

}  // namespace morvi::platform
