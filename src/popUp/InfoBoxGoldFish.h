#pragma once
// The info box about the combo meter and its gold fish, beside the meter.

#include "popUp/InfoBoxAbstract.h"

namespace morvi::popUp {

class InfoBoxGoldFish : public InfoBoxAbstract {
public:
    static inline const std::string TITLE = "#POPUP_GOLD_FISH_TITLE";
    static inline const std::string TEXT = "#POPUP_GOLD_FISH_TEXT";

    InfoBoxGoldFish(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                    std::function<std::int64_t()> timer);
};

}  // namespace morvi::popUp
