#pragma once
// Developer views (--demo-level, --demo-dialog, --demo-effects): each opens
// one screen of the game for a look and a screenshot once start-up has run,
// in place of the main menu. One table, so that main.cpp needs no flag per
// screen.

#include <string>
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
        // What the options name exists (a level, a dialog, a language);
        // false with the reason. Run before anything starts; none: nothing to check.
        bool (*check)(const platform::CommandLine& options, std::string& error);
        // Opens it over the started game; false (the reason in the debug
        // output) when it cannot.
        bool (*open)(MainMobilePreview& game, const platform::CommandLine& options);
    };

    // In the order they are tried.
    static const std::vector<Demo>& _demos();
    // The view the options ask for; null for the game itself.
    static const Demo* _find(const platform::CommandLine& options);
    // The options of the view asked for, and its skin, name what exists;
    // false with the reason in one line.
    static bool _check(const platform::CommandLine& options, std::string& error);
};

}  // namespace morvi::controller
