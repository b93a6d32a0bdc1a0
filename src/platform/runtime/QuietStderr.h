#pragma once
// Keeps the debug output quiet for as long as it lives: the libraries below
// SDL (ALSA, the Wayland client) write their own lines while SDL tries each
// device or display, and the game says what came of it once itself.

namespace morvi::platform {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

}  // namespace morvi::platform
