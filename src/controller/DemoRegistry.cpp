/*
 * Picks at most one developer view from the command line and checks its options. _check is meant
 * to run before start-up, and the chosen row's open afterwards.
 */
#include "controller/DemoRegistry.h"

#include "controller/DemoDialogs.h"
#include "controller/DemoLevel.h"
#include "controller/DemoEffects.h"

namespace morvi::controller {

const std::vector<DemoRegistry::Demo>& DemoRegistry::_demos() {
    // Each developer view adds its row here.
    static const std::vector<Demo> demos = {
        {"dialog", &DemoDialogs::_wanted, &DemoDialogs::_check, &DemoDialogs::_open},
        {"level", &DemoLevel::_wanted, &DemoLevel::_check, &DemoLevel::_open},
        {"demo-effects", &DemoEffects::_wanted, nullptr, &DemoEffects::_open},
    };
    return demos;
}

const DemoRegistry::Demo* DemoRegistry::_find(const platform::CommandLine& options) {
    // The first match wins, so with both a dialog and a level asked for, the dialog opens.
    for (const Demo& demo : _demos())
        if (demo.wanted(options)) return &demo;
    return nullptr;
}

bool DemoRegistry::_check(const platform::CommandLine& options, std::string& error) {
    // Checked even when no view is asked for, so a wrong skin name alone already fails.
    if (!options.skin.empty() && DemoLevel::_skinId(options.skin).empty()) {
        error = "there is no skin '" + options.skin + "' (CLASSIC, ALIEN, TECHNIC, POOP, CANDY or SHAPES)";
        return false;
    }
    const Demo* demo = _find(options);
    // A row with a null check, as for the effects, passes.
    return !demo || !demo->check || demo->check(options, error);
}

}  // namespace morvi::controller
