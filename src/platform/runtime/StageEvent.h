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
    // The hardware back key (Escape on a desktop).
    static constexpr std::uint32_t BACK_KEY = 16777238;

    std::string type;
    double stageX = 0;  // screen pixels
    double stageY = 0;
    std::uint32_t keyCode = 0;
    int pointerId = 0;  // 0: the primary pointer
};

}  // namespace morvi::platform
