#pragma once
// The game binary's options. The device build has no command line; these
// exist for the desktop, tests and tools.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvi::platform {

class CommandLine {
public:
    bool headless = false;
    std::int64_t frames = -1;  // < 0: run until quit
    std::string dataDir;       // empty: the default location
    std::string screenshot;    // empty: none; else the PNG file the last frame goes to
    bool demoScene = false;    // show the renderer's demo scene
    bool demoGui = false;      // show the gallery of GUI widgets
    int width = 0;             // --size WxH; 0: the default window size
    int height = 0;
    bool fullscreen = false;   // start in a borderless full-screen window
    std::string demoLevel;     // --demo-level ID: straight into that level
    std::string skin;          // --skin ID: the skin of the demo level
    std::string demoDialog;    // --demo-dialog NAME: one dialog over the menu background
    bool demoEffects = false;  // --demo-effects: each effect in turn
    std::string script;        // --script FILE: scripted input, played on the frame clock
    std::string events;        // --events FILE ("-": standard output): game events as JSON lines
    std::string record;        // --record FILE: the player's input written as a script
    bool help = false;

    // Null with the reason in error (one line) on a bad command line.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace morvi::platform
