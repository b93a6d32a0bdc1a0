#include "popUp/InfoBoxGoldFish.h"

namespace morvi::popUp {

// The gold fish tops the combo meter, below layout point 3.
InfoBoxGoldFish::InfoBoxGoldFish(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                 std::function<std::int64_t()> timer)
    : InfoBoxAbstract(guiManager, globalStage, std::move(timer), TITLE, TEXT, 3, -104, 65) {}

}  // namespace morvi::popUp
