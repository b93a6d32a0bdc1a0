#pragma once
// The real runtime: an SDL window with an OpenGL ES 2.0 context, the system
// clocks, the drift-free 40 fps loop, mouse/touch/keyboard input and the
// window's lifecycle.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class SdlRuntime : public Runtime {
public:
    struct Options {
        std::string title = "MORVI";
        std::int32_t width = 1140;
        std::int32_t height = 720;
    };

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
    void updateStageSize();

    void* m_window = nullptr;
    void* m_glContext = nullptr;
    std::uint64_t m_startCounter = 0;
    std::uint64_t m_counterFrequency = 1;
    std::mt19937_64 m_rng;
    std::function<void()> m_present;
    bool m_active = true;
    double m_pointerScaleX = 1;  // drawable pixels per window coordinate
    double m_pointerScaleY = 1;
};

}  // namespace morvi::platform
