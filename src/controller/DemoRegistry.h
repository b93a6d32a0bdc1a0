#pragma once
// Developer views (--demo-level, --demo-dialog, --demo-effects): each opens
// one screen of the game for a look and a screenshot once start-up has run,
// in place of the main menu. One table, so that main.cpp needs no flag per
// screen.

#include <vector>

#include "platform/runtime/CommandLine.h"

namespace morvi::controller {

class MainMobilePreview;

class DemoRegistry {
public:
    struct Demo {
        const char* name;
        // The command line asks for this view.
        bool (*wanted)(const platform::CommandLine& options);
        // Opens it over the started game; false (the reason in the debug
        // output) when it cannot.
        bool (*open)(MainMobilePreview& game, const platform::CommandLine& options);
    };

    // In the order they are tried.
    static const std::vector<Demo>& _demos();
    // The view the options ask for; null for the game itself.
    static const Demo* _find(const platform::CommandLine& options);
};

}  // namespace morvi::controller
