#pragma once
// The level ids and profile counter names of the progress gates, and the
// speed of shots by level.

#include <cstdint>
#include <string>

namespace morvi::ingame {

class PlayerProgressConst {
public:
    PlayerProgressConst() = delete;

    static constexpr std::int32_t SUPERWEAPON_2_ENABLED_VALUE = 24;
    static inline const std::string SUPERWEAPON_2_FIRST_TIME_LEVEL_ID = "classic/world_0/level_23";
    static constexpr std::int32_t SUPERWEAPON_3_ENABLED_VALUE = 1;
    static inline const std::string SUPERWEAPON_3_FIRST_TIME_LEVEL_ID = "classic/world_2/level_0";
    static inline const std::string ENABLED_COLLECT_VIDEO_BUTTON = "ENABLED_VIDEO_BUTTON";
    static constexpr std::int32_t ENABLED_COLLECT_VIDEO_BUTTON_VALUE = 20;
    static inline const std::string ENABLED_SHOW_SOLUTION_BUTTON = "ENABLED_SOLUTIN_BUTTON";
    static inline const std::string ENABLED_SHOW_SOLUTION_TUTORIAL_1 = "classic/world_0/level_18";
    static inline const std::string ENABLED_SHOW_SOLUTION_TUTORIAL_2 = "classic/world_1/level_8";
    static inline const std::string ENABLED_SHOW_SOLUTION_TUTORIAL_3 = "classic/world_2/level_5";
    static inline const std::string UNLOCK_SHOW_SOLUTION_BUTTON = "classic/world_0/level_6";
    static inline const std::string TUTORIAL_1_TOUCH_LEVEL_ID = "classic/world_0/level_0";
    static inline const std::string TUTORIAL_2_TOUCH_LEVEL_ID = "classic/world_0/level_1";
    static inline const std::string SHOW_POP_UP_COMBO_METER = "classic/world_0/level_4";
    static inline const std::string SHOW_POP_UP_HEALTH = "classic/world_0/level_2";
    static inline const std::string SHOW_POP_UP_COMBO_METER_FIRST_TIME = "SHOW_POP_UP_COMBO_METER_FIRST_TIME";
    static inline const std::string SHOW_POP_UP_LIFE_FIRST_TIME = "SHOW_POP_UP_LIFE_FIRST_TIME";
    static inline const std::string ENABLED_LIFE_COMPONENT = "ENABLED_LIFE_COMPONENT";
    static constexpr std::int32_t ENABLED_LIFE_COMPONENT_VALUE = 3;
    static inline const std::string ENABLED_LIFE_COMPONENT_LEVEL_ID = "classic/world_0/level_2";
    static inline const std::string ENABLED_COMBO_COMPONENT = "ENABLED_COMBO_COMPONENT";
    static constexpr std::int32_t ENABLED_COMBO_COMPONENT_VALUE = 5;
    static inline const std::string ENABLED_COMBO_COMPONENT_LEVEL_ID = "classic/world_0/level_4";
    static inline const std::string ENABLED_VIDEO_ADS_IN_GRID_LEVEL_ID = "classic/world_1/level_3";

    // The seven levels that open a tool or an info box.
    static bool _isTutorial(const std::string& levelId);
    // Frames a shot takes per straight cell on that level: slow on the first
    // levels of the first world, 11 from its 25th level and in later worlds.
    static std::int32_t _shotSpeed(std::int32_t levelNumber, bool isFirstWorld);
};

}  // namespace morvi::ingame
