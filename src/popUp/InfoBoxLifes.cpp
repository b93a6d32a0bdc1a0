#include "popUp/InfoBoxLifes.h"

namespace morvi::popUp {

// The taps widget stands left of and above layout point 1, at the screen's right edge.
InfoBoxLifes::InfoBoxLifes(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                           std::function<std::int64_t()> timer)
    : InfoBoxAbstract(guiManager, globalStage, std::move(timer), TITLE, TEXT, 1, -104, -40) {}

}  // namespace morvi::popUp
