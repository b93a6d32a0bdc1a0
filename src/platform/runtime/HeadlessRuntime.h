#pragma once
// The runtime without a window: a virtual clock that moves only when stepped,
// a seeded RNG, scripted input. Tests and the --headless game use it.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class HeadlessRuntime : public Runtime {
public:
    struct Options {
        std::int32_t width = 1140;
        std::int32_t height = 720;
        double wallClockStart = 1798761600000.0;  // 2027-01-01 00:00 UTC
        std::uint64_t seed = 1;
        DeviceInfo device;
    };

    HeadlessRuntime() : HeadlessRuntime(Options{}) {}
    explicit HeadlessRuntime(const Options& options);

    std::int64_t getTimer() const override { return m_timer; }
    double wallClock() const override { return m_wallStart + static_cast<double>(m_timer); }
    double random() override;
    bool openUrl(const std::string& url) override;
    void setTextInputActive(bool on) override { m_textInputActive = on; }
    bool textInputActive() const { return m_textInputActive; }

    // Advances the clock by one frame period (1000 / frame rate ms) and runs a frame.
    void step(int frames = 1);
    // Moves the clock without running a frame (timers fire on the next step).
    void advanceTime(std::int64_t ms) { m_timer += ms; }
    // Runs frames until exit is requested or maxFrames (< 0: no limit) ran;
    // paced lets each frame take its real time, for a game run without a window.
    void run(std::int64_t maxFrames, bool paced);

    // Scripted input, delivered on the next frame.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void keyDown(std::uint32_t keyCode);
    void keyUp(std::uint32_t keyCode);
    // Text as the input method would send it, whether or not text input is on.
    void typeText(const std::string& utf8);
    void simulateDeactivate() { queueLifecycle(Lifecycle::Deactivate); }
    void simulateActivate() { queueLifecycle(Lifecycle::Activate); }
    void simulateClose() { queueLifecycle(Lifecycle::Exiting); }

    // Replaces the RNG, e.g. with a fixed sequence.
    void setRandomSource(std::function<double()> source) { m_randomSource = std::move(source); }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

private:
    std::int64_t m_timer = 0;
    double m_wallStart;
    double m_frameRemainder = 0;  // sub-millisecond part of the period, carried
    std::mt19937_64 m_rng;
    std::function<double()> m_randomSource;
    std::vector<std::string> m_openedUrls;
    bool m_textInputActive = false;
};

}  // namespace morvi::platform
