#pragma once
// The developer view --demo-level LEVEL_ID [--skin SKIN]: at the end of the
// real start-up the game goes straight into that level of the shipped
// database, on the real game core, level executor and profile. A result
// is written to the profile and told in the debug output (the dialogs that
// would show it are not part of this view).

#include <memory>
#include <string>

#include "engine/LevelExecuteMobileMediator.h"
#include "platform/runtime/CommandLine.h"

namespace morvi::controller {

class MainMobilePreview;

class DemoLevel {
public:
    static bool _wanted(const platform::CommandLine& options) { return !options.demoLevel.empty(); }
    // False, the reason in the debug output, for an unknown level or skin.
    static bool _open(MainMobilePreview& game, const platform::CommandLine& options);

    // The skin id the option names: the ids themselves, in any case, and
    // "SHAPE" for the shapes skin; empty when it names none.
    static std::string _skinId(const std::string& option);

    explicit DemoLevel(std::unique_ptr<engine::LevelExecuteMobileMediator> executor);

    engine::LevelExecuteMobileMediator& _getExecutor() { return *m_executor; }

private:
    std::unique_ptr<engine::LevelExecuteMobileMediator> m_executor;
};

}  // namespace morvi::controller
