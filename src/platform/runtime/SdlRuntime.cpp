#include "platform/runtime/SdlRuntime.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/debug/debugLog.h"
#include "platform/runtime/FrameSchedule.h"
#include "platform/runtime/QuietStderr.h"
#include "platform/runtime/UrlPolicy.h"
#include "platform/storage/LocalStore.h"

namespace morvi::platform {

namespace {

SDL_Window* window(void* w) { return static_cast<SDL_Window*>(w); }

// The runtime whose game has not yet been told that it ends; see o_saveOnLostDisplay.
SdlRuntime* g_liveRuntime = nullptr;

// A remembered window side, if it is one a window can have.
std::int32_t sideOf(const Value& stored) {
    const double side = stored.asNumber(0);
    return side >= 200 && side <= 16384 ? static_cast<std::int32_t>(side) : 0;
}

// Key codes as the game knows them (letters upper case, as on the device).
std::uint32_t gameKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return StageEvent::BACK_KEY;
        case SDLK_LEFT: return StageEvent::KEY_LEFT;
        case SDLK_RIGHT: return StageEvent::KEY_RIGHT;
        case SDLK_HOME: return StageEvent::KEY_HOME;
        case SDLK_END: return StageEvent::KEY_END;
        case SDLK_DELETE: return StageEvent::KEY_DELETE;
        case SDLK_KP_ENTER: return StageEvent::KEY_ENTER;
        // The device's codes of these keys, so that they do not read as the editing keys above.
        case SDLK_QUOTE: return 222;
        case SDLK_PERIOD: return 190;
        case SDLK_HASH:
        case SDLK_DOLLAR:
        case SDLK_PERCENT: return 0;
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>(key - SDLK_a + 'A');
    if (key >= 0 && key < 128) return static_cast<std::uint32_t>(key);
    return 0;
}

// Held down, these edit again and again, as in any text field.
bool repeats(std::uint32_t code) {
    return code == StageEvent::KEY_BACKSPACE || code == StageEvent::KEY_DELETE || code == StageEvent::KEY_LEFT ||
           code == StageEvent::KEY_RIGHT;
}

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (SDL_Locale* l = locales; l->language; ++l)
            out.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
        SDL_free(locales);
    }
    if (out.empty()) out.push_back("en");
    return out;
}

}  // namespace

std::unique_ptr<SdlRuntime> SdlRuntime::create(const Options& options, std::string& error) {
    bool started = false;
    {
        const QuietStderr quiet;
        // The game's own handlers (ExitSignals) save before quitting.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to a windowless driver by itself; a window nobody sees is
    // no window, unless that driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool windowless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (windowless && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display found";
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlRuntime> rt(new SdlRuntime());
    // A window runs in real time: loading work goes beside the frames.
    rt->useWorkers();
    rt->m_settingsFolder = options.settingsFolder;
    std::int32_t width = options.width, height = options.height;
    bool fullScreen = options.fullscreen;
    if (!options.settingsFolder.empty()) {
        const LocalStore settings(SETTINGS_STORE, options.settingsFolder);
        if (width <= 0 || height <= 0) {
            width = sideOf(settings.value("width"));
            height = sideOf(settings.value("height"));
        }
        fullScreen = fullScreen || settings.value("fullscreen").asBool(false);
    }
    if (width <= 0 || height <= 0) {
        width = DEFAULT_WIDTH;
        height = DEFAULT_HEIGHT;
    }
    rt->m_windowedWidth = width;
    rt->m_windowedHeight = height;
    rt->m_fullScreen = fullScreen;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The game draws in painter's order and never tests depth: without a
    // depth buffer a software GPU can drop what an opaque picture covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
    if (!w) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    rt->m_window = w;
    rt->m_glContext = SDL_GL_CreateContext(w);
    if (!rt->m_glContext) {
        error = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_SetSwapInterval(0);  // our own schedule paces the frames
    rt->m_startCounter = SDL_GetPerformanceCounter();
    rt->m_counterFrequency = SDL_GetPerformanceFrequency();
    rt->m_rng.seed(std::random_device{}());

    rt->m_device.os = std::string(SDL_GetPlatform());
    rt->m_device.languages = preferredLanguages();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        rt->m_device.screenWidth = mode.w;
        rt->m_device.screenHeight = mode.h;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) rt->m_device.freeMemoryBytes = static_cast<double>(pages) * pageSize;
    // The drawing area at start is the stage for the whole run: the screen
    // metrics are worked out from it, as from a device's screen.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    rt->m_stage.setSize(dw > 0 ? dw : width, dh > 0 ? dh : height);
    rt->updateWindowFit();
    // SDL starts with text input on; it is on only while a text input has the focus.
    SDL_StopTextInput();
    // A lost display ends the process from inside Xlib (exit(1)): the game still saves.
    static const bool hooked = std::atexit(o_saveOnLostDisplay) == 0;
    (void)hooked;
    g_liveRuntime = rt.get();
    return rt;
}

void SdlRuntime::o_saveOnLostDisplay() {
    SdlRuntime* rt = g_liveRuntime;
    if (!rt) return;
    g_liveRuntime = nullptr;
    debugLog("runtime", "the window or the display was lost; saving before the game ends");
    rt->exiting.dispatch();
    rt->saveSettings();
}

SdlRuntime::~SdlRuntime() {
    if (g_liveRuntime == this) g_liveRuntime = nullptr;
    saveSettings();
    if (m_glContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_glContext));
    if (m_window) SDL_DestroyWindow(window(m_window));
    SDL_Quit();
}

std::int64_t SdlRuntime::getTimer() const {
    const std::uint64_t ticks = SDL_GetPerformanceCounter() - m_startCounter;
    return static_cast<std::int64_t>(ticks * 1000 / m_counterFrequency);
}

double SdlRuntime::wallClock() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double SdlRuntime::random() { return std::generate_canonical<double, 53>(m_rng); }

bool SdlRuntime::openUrl(const std::string& url) {
    // SDL starts the desktop's opener with an argument vector, no shell.
    return UrlPolicy::isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

void SdlRuntime::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window(m_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        debugLog("runtime", "cannot %s full screen: %s", on ? "go" : "leave", SDL_GetError());
        return;
    }
    m_fullScreen = on;
    updateWindowFit();
    saveSettings();
}

void SdlRuntime::toggleFullScreen() { setFullScreen(!m_fullScreen); }

void SdlRuntime::saveSettings() const {
    if (m_settingsFolder.empty()) return;
    LocalStore settings(SETTINGS_STORE, m_settingsFolder);
    settings.setValue("width", m_windowedWidth);
    settings.setValue("height", m_windowedHeight);
    settings.setValue("fullscreen", m_fullScreen);
    settings.flush();
}

void SdlRuntime::setTextInputActive(bool on) {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlRuntime::keepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlRuntime::run(std::int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto nowMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    FrameSchedule schedule(1000.0 / m_stage.frameRate());
    for (std::int64_t n = 0; (maxFrames < 0 || n < maxFrames) && !exitRequested();) {
        pumpEvents();
        quitOnExitSignal();
        // 1 fps while deactivated, 40 again on return: the game sets the rate.
        schedule.setPeriod(1000.0 / m_stage.frameRate(), nowMs());
        if (!schedule.frameDue(nowMs())) {
            // Wake at least every 10 ms to keep the window responsive.
            const double wait = std::min(schedule.nextDue() - nowMs(), 10.0);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
            continue;
        }
        runFrame();
        present();
        ++n;
    }
}

void SdlRuntime::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: queueLifecycle(Lifecycle::Exiting); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (!m_fullScreen && !(SDL_GetWindowFlags(window(m_window)) & SDL_WINDOW_MAXIMIZED)) {
                            m_windowedWidth = e.window.data1;
                            m_windowedHeight = e.window.data2;
                        }
                        updateWindowFit();
                        break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode key = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                    // The window's own keys: the game never hears them.
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) toggleFullScreen();
                    break;
                }
                StageEvent ev;
                ev.keyCode = gameKeyCode(e.key.keysym.sym);
                if (e.key.repeat && !repeats(ev.keyCode)) break;
                ev.type = e.type == SDL_KEYDOWN ? StageEvent::KEY_DOWN : StageEvent::KEY_UP;
                ev.stageX = m_stage.mouseX();
                ev.stageY = m_stage.mouseY();
                queueInput(ev);
                break;
            }
            case SDL_TEXTINPUT: {
                StageEvent ev;
                ev.type = StageEvent::TEXT_INPUT;
                ev.text = e.text.text;
                queueInput(std::move(ev));
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                queueInput(StageEvent{e.type == SDL_MOUSEBUTTONDOWN ? StageEvent::MOUSE_DOWN : StageEvent::MOUSE_UP,
                                      m_fit.toStageX(e.button.x * m_pointerScaleX),
                                      m_fit.toStageY(e.button.y * m_pointerScaleY), 0, 0, {}});
                break;
            case SDL_MOUSEMOTION:
                queueInput(StageEvent{StageEvent::MOUSE_MOVE, m_fit.toStageX(e.motion.x * m_pointerScaleX),
                                      m_fit.toStageY(e.motion.y * m_pointerScaleY), 0, 0, {}});
                break;
            default: break;
        }
    }
}

void SdlRuntime::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    queueLifecycle(active ? Lifecycle::Activate : Lifecycle::Deactivate);
}

void SdlRuntime::updateWindowFit() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window(m_window), &ww, &wh);
    SDL_GL_GetDrawableSize(window(m_window), &dw, &dh);
    if (dw <= 0 || dh <= 0) return;
    m_pointerScaleX = ww > 0 ? static_cast<double>(dw) / ww : 1;
    m_pointerScaleY = wh > 0 ? static_cast<double>(dh) / wh : 1;
    // The renderer works out the same fit from the drawable each frame.
    m_fit = WindowFit::fit(m_stage.width(), m_stage.height(), dw, dh);
}

void SdlRuntime::present() {
    if (m_present) {
        m_present();
    } else {
        // Until something draws: the game's deep-water blue.
        using ClearColor = void (*)(float, float, float, float);
        using Clear = void (*)(unsigned);
        static auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
        static auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
        if (clearColor && clear) {
            clearColor(0.04f, 0.22f, 0.38f, 1.0f);
            clear(0x00004000);  // GL_COLOR_BUFFER_BIT
        }
    }
    SDL_GL_SwapWindow(window(m_window));
}

}  // namespace morvi::platform
