#pragma once
// The dialogs' developer view (--demo-dialog NAME[:LANG]): one dialog, open
// over the menu background, in the language asked for (en, sk, cs, ru; the
// stored one without). Each dialog shows example contents: a won level with
// two new stars, a world at two thirds, and so on. Not game content.

#include <string>
#include <vector>

#include "platform/runtime/CommandLine.h"

namespace morvi::controller {

class MainMobilePreview;

class DemoDialogs {
public:
    DemoDialogs() = delete;
    // The names the view knows, in the order of the help text.
    static const std::vector<std::string>& _names();
    static bool _wanted(const platform::CommandLine& options);
    // The name is one of _names and the language one of the four.
    static bool _check(const platform::CommandLine& options, std::string& error);
    static bool _open(MainMobilePreview& game, const platform::CommandLine& options);
};

}  // namespace morvi::controller
