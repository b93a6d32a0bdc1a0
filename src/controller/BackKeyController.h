#pragma once
// Where the back key leads among the menu screens: leaderboards, arena and
// extras to the main menu, video and credits to the extras, a world to its
// category, a category to the main menu. The main menu screen itself has no
// screen to go back to (the key toggles the quit dialog there).

#include <optional>
#include <string>

namespace morvi::controller {

class BackKeyController {
public:
    BackKeyController() = delete;

    // The screen to change to, or none on the main menu screen.
    static std::optional<std::string> _screenBack(const std::string& screenId);
};

}  // namespace morvi::controller
