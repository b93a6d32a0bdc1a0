#include "controller/DemoRegistry.h"

#include "controller/DemoDialogs.h"
#include "controller/DemoLevel.h"
#include "controller/DemoEffects.h"

namespace morvi::controller {

const std::vector<DemoRegistry::Demo>& DemoRegistry::_demos() {
    // Each developer view adds its row here.
    static const std::vector<Demo> demos = {
        {"dialog", &DemoDialogs::_wanted, &DemoDialogs::_open},
        {"level", &DemoLevel::_wanted, &DemoLevel::_open},
        {"demo-effects", &DemoEffects::_wanted, &DemoEffects::_open},
    };
    return demos;
}

const DemoRegistry::Demo* DemoRegistry::_find(const platform::CommandLine& options) {
    for (const Demo& demo : _demos())
        if (demo.wanted(options)) return &demo;
    return nullptr;
}

}  // namespace morvi::controller
