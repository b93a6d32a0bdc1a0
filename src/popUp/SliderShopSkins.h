#pragma once
// The shop's skin strip: 190 between items, three in view, the first slot
// at 80, never locked.

#include "mainMenu/slider/SliderShopSelector.h"

namespace morvi::popUp {

class SliderShopSkins : public mainMenu::SliderShopSelector {
public:
    static constexpr std::int32_t ITEM_SIZE = 190;
    static constexpr std::int32_t ITEMS_ON_SCREEN = 3;
    static constexpr double MAGNET_X = 80;

    explicit SliderShopSkins(foundation::IGlobalStage& globalStage)
        : SliderShopSelector(globalStage, ITEM_SIZE, ITEMS_ON_SCREEN, MAGNET_X, false) {}
};

}  // namespace morvi::popUp
