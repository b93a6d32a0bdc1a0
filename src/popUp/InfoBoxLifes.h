#pragma once
// The info box about the taps left, beside the taps widget.

#include "popUp/InfoBoxAbstract.h"

namespace morvi::popUp {

class InfoBoxLifes : public InfoBoxAbstract {
public:
    static inline const std::string TITLE = "#POPUP_STARS_TITLE";
    static inline const std::string TEXT = "#POPUP_STARS_TEXT";

    InfoBoxLifes(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                 std::function<std::int64_t()> timer);
};

}  // namespace morvi::popUp
