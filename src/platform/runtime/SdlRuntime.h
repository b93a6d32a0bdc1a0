#pragma once
// The real runtime: an SDL window with an OpenGL ES 2.0 context, the system
// clocks, the drift-free 40 fps loop, mouse/touch/keyboard input and the
// window's lifecycle.
//
// The stage keeps the drawing area the window had at start; a later resize,
// maximise or full screen scales the whole picture into the window (see
// WindowFit) and pointer positions map back through the same scale. F11 and
// Alt+Enter switch a borderless full-screen window on and off.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowFit.h"

namespace morvi::platform {

class SdlRuntime : public Runtime {
public:
    struct Options {
        std::string title = "MORVI";
        // 0: the size the settings store remembers, else the default.
        std::int32_t width = 0;
        std::int32_t height = 0;
        // Start full screen; else the mode the settings store remembers.
        bool fullscreen = false;
        // The folder of the settings store that remembers the window's last
        // size and mode; empty: nothing is remembered.
        std::filesystem::path settingsFolder;
    };

    static constexpr std::int32_t DEFAULT_WIDTH = 1140;
    static constexpr std::int32_t DEFAULT_HEIGHT = 720;
    static constexpr const char* SETTINGS_STORE = "window_v1.0";

    // Null, with the reason in error, when no window can be opened (no display).
    static std::unique_ptr<SdlRuntime> create(const Options& options, std::string& error);
    ~SdlRuntime() override;

    std::int64_t getTimer() const override;
    double wallClock() const override;
    double random() override;
    bool openUrl(const std::string& url) override;
    void setFullScreen(bool on) override;
    void keepAwake(bool on) override;
    void setTextInputActive(bool on) override;

    // Runs frames until exit is requested or maxFrames (< 0: no limit) ran.
    void run(std::int64_t maxFrames);

    // Drawn after every frame; the default clears the window. The renderer replaces it.
    void setPresentHook(std::function<void()> hook) { m_present = std::move(hook); }
    // The SDL_Window, for the renderer.
    void* nativeWindow() const { return m_window; }

private:
    SdlRuntime() = default;
    void pumpEvents();
    void present();
    void setActive(bool active);
    void updateWindowFit();
    void toggleFullScreen();
    void saveSettings() const;
    static void o_saveOnLostDisplay();

    void* m_window = nullptr;
    void* m_glContext = nullptr;
    std::uint64_t m_startCounter = 0;
    std::uint64_t m_counterFrequency = 1;
    std::mt19937_64 m_rng;
    std::function<void()> m_present;
    bool m_active = true;
    double m_pointerScaleX = 1;  // drawable pixels per window coordinate
    double m_pointerScaleY = 1;
    WindowFit m_fit;  // the stage's picture in the drawable
    bool m_fullScreen = false;
    std::int32_t m_windowedWidth = DEFAULT_WIDTH;  // window coordinates, for the next start
    std::int32_t m_windowedHeight = DEFAULT_HEIGHT;
    std::filesystem::path m_settingsFolder;
};

}  // namespace morvi::platform
