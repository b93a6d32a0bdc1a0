/*
 * Runs the game on a counter in place of the real clock: step() adds one frame period to the timer
 * and then calls runFrame(), so input, timers and the frame all see the new time. run() repeats
 * step(), and when paced it asks a FrameSchedule on the steady clock when to do so, though game
 * time still grows by the frame period and not by the time that really passed. The scripted input
 * calls only queue events.
 */
#include "platform/runtime/HeadlessRuntime.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/runtime/FrameSchedule.h"
#include "platform/runtime/UrlPolicy.h"

namespace morvi::platform {

HeadlessRuntime::HeadlessRuntime(const Options& options) : m_wallStart(options.wallClockStart), m_rng(options.seed) {
    m_device = options.device;
    m_stage.setSize(options.width, options.height);
}

double HeadlessRuntime::random() {
    if (m_randomSource) return m_randomSource();
    return std::generate_canonical<double, 53>(m_rng);
}

bool HeadlessRuntime::openUrl(const std::string& url) {
    if (!UrlPolicy::isWebAddress(url)) return false;
    m_openedUrls.push_back(url);
    return true;
}

void HeadlessRuntime::step(int frames) {
    for (int i = 0; i < frames && !exitRequested(); ++i) {
        // 40 fps gives exactly 25 ms; other rates carry the fraction.
        const double period = 1000.0 / m_stage.frameRate() + m_frameRemainder;
        const double whole = std::floor(period);
        // At 60 fps the first period is 16.67 ms: the timer moves by 16 and 0.67 is carried, so
        // the next period is 17.33 and moves it by 17.
        m_frameRemainder = period - whole;
        m_timer += static_cast<std::int64_t>(whole);
        runFrame();
    }
}

void HeadlessRuntime::run(std::int64_t maxFrames, bool paced) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    FrameSchedule schedule(1000.0 / m_stage.frameRate());
    for (std::int64_t n = 0; (maxFrames < 0 || n < maxFrames) && !exitRequested();) {
        // This only queues the exit; the step() below delivers it, and the loop condition then
        // ends the run.
        quitOnExitSignal();
        if (paced) {
            const double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // Does nothing while the rate is unchanged; a new rate restarts the schedule one new
            // period from now.
            schedule.setPeriod(1000.0 / m_stage.frameRate(), now);
            if (!schedule.frameDue(now)) {
                std::this_thread::sleep_until(start + std::chrono::duration<double, std::milli>(schedule.nextDue()));
                // Waiting is not a frame, so n stays as it is and maxFrames counts only frames
                // that ran.
                continue;
            }
        }
        step();
        ++n;
    }
}

namespace {

StageEvent scripted(const char* type, double x, double y, std::uint32_t keyCode = 0, std::string text = {}) {
    StageEvent e;
    e.type = type;
    e.stageX = x;
    e.stageY = y;
    e.keyCode = keyCode;
    e.text = std::move(text);
    return e;
}

}  // namespace

void HeadlessRuntime::pointerDown(double x, double y) { queueInput(scripted(StageEvent::MOUSE_DOWN, x, y)); }
void HeadlessRuntime::pointerMove(double x, double y) { queueInput(scripted(StageEvent::MOUSE_MOVE, x, y)); }
void HeadlessRuntime::pointerUp(double x, double y) { queueInput(scripted(StageEvent::MOUSE_UP, x, y)); }
void HeadlessRuntime::keyDown(std::uint32_t keyCode) { queueInput(scripted(StageEvent::KEY_DOWN, 0, 0, keyCode)); }
void HeadlessRuntime::keyUp(std::uint32_t keyCode) { queueInput(scripted(StageEvent::KEY_UP, 0, 0, keyCode)); }
void HeadlessRuntime::typeText(const std::string& utf8) { queueInput(scripted(StageEvent::TEXT_INPUT, 0, 0, 0, utf8)); }

}  // namespace morvi::platform
