#pragma once
// The developer view --demo-level LEVEL_ID [--skin SKIN]: at the end of the
// real start-up the game goes straight into that level of the shipped
// database through the controller's own level executor, on the real game
// core and profile, whatever the level's lock. Its result is written to the
// profile and told in the debug output as well.

#include <string>

#include "engine/LevelExecuteMobileMediator.h"
#include "platform/runtime/CommandLine.h"
#include "platform/signals/Connection.h"

namespace morvi::controller {

class MainMobilePreview;

class DemoLevel {
public:
    static bool _wanted(const platform::CommandLine& options) { return !options.demoLevel.empty(); }
    // The shipped level database holds the level. A database that cannot be
    // read is left to start-up, which stops on it with its own screen.
    static bool _check(const platform::CommandLine& options, std::string& error);
    // False, the reason in the debug output, for an unknown level.
    static bool _open(MainMobilePreview& game, const platform::CommandLine& options);

    // The skin id the option names: the ids themselves, in any case, and
    // "SHAPE" for the shapes skin; empty when it names none.
    static std::string _skinId(const std::string& option);

    explicit DemoLevel(engine::LevelExecuteMobileMediator& executor);
    DemoLevel(const DemoLevel&) = delete;
    DemoLevel& operator=(const DemoLevel&) = delete;

private:
    platform::Connection m_completedSlot;
};

}  // namespace morvi::controller
