#pragma once
// The twelve GUI layers: their ids and their stacking order, bottom first.
// Each layer owns a band of __DEPTH depths; there is no id 8.

#include <cstdint>
#include <vector>

namespace morvi::gui {

class LayerConfig {
public:
    LayerConfig() = delete;

    static constexpr std::int32_t __DEPTH = 100;

    static constexpr std::int32_t SCREEN_BUTTON = 0;
    static constexpr std::int32_t SCREEN_MAIN_MENU_BACKGROUND = 1;
    static constexpr std::int32_t GOLD_BUTTON = 2;
    static constexpr std::int32_t POP_UP_SHOP = 3;
    static constexpr std::int32_t ENTER_NICK_NAME = 4;
    static constexpr std::int32_t LEVEL_COMPLETED = 5;
    static constexpr std::int32_t VERSION_POPUP = 6;
    static constexpr std::int32_t DAILY_BONUS = 7;
    static constexpr std::int32_t FOREGROUND = 9;
    static constexpr std::int32_t CURSOR = 10;
    static constexpr std::int32_t SELECT_SKIN = 11;
    static constexpr std::int32_t NEWS = 12;

    // Bottom first: 1, 9, 0, 5, 3, 2, 4, 7, 11, 6, 12, 10.
    static std::vector<std::int32_t> _getLayerId();
};

}  // namespace morvi::gui
