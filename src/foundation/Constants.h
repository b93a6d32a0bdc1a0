#pragma once
// The game's whole configuration: flags, timings, stage metrics and grid
// geometry. Fixed values are constants; the writable ones start with their
// defaults and are overwritten during start-up and at every level start.

#include <cstdint>
#include <string>

namespace morvi::engine {
class SettingsVO;
}

namespace morvi::foundation {

class Constants {
    // Declared ahead of the field it initialises.
    static double versionObsoleteTime();

public:
    Constants() = delete;

    // --- Build and feature flags ---
    static inline bool _TRACKING_ANALYTICS = true;
    static constexpr bool _ALLOW_SMALL_BANNER = true;
    static constexpr bool _ALLOWED_PAY_TO_CONTINUE = false;
    static constexpr bool _ALLOWED_GOLD_FISH_ADD_LIFES = false;
    static constexpr bool _CAN_CLICK_IN_CALCULATING = false;
    static inline bool _CAN_CLICK_WHEN_NO_LIFES = false;
    static inline bool _LOAD_EXPORTED_LEVELS = false;
    static inline bool _SLEEP_FROM_DEACTIVATE_EVENT = false;
    static inline bool _DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = false;
    static inline bool _USE_ADVANCED_FILTER_ON_TEXT = true;
    static inline bool _TEXTURE_QUALITY_LOW = false;
    static inline bool _ALLOW_INTRO = false;
    static inline bool _HIGH_QUALITY = true;
    static inline bool _SOUNDS_ENABLED = true;
    static inline bool _CREATE_HAND_HELPER = false;
    static inline bool _ONLINE_CONTROLER = false;
    static inline bool _FOR_PRESSKIT = false;
    static inline bool _ALLLOWED_SHARE_SCREEN = true;

    // --- Thresholds and timings (ms unless a frame count) ---
    static inline const std::string _VERSION = "version_1.0";
    static constexpr std::int32_t _EXTERNAL_NEWS_SESSION_STARTS = 8;
    static constexpr double _EXTERNAL_NEWS_SESSION_TIME_UNLOCK = 432000000;  // 5 days
    static constexpr std::int32_t _DAILY_BONUS_SESSION_STARTS = 1;
    static constexpr double _DAILY_BONUS_SESSION_TIME_UNLOCK = 0;
    static constexpr std::int32_t _SPECIAL_OFFER_SESSION_STARTS = 4;
    static constexpr double _SPECIAL_OFFER_SESSION_TIME_UNLOCK = 28800000;  // 8 hours
    static constexpr double _SPECIAL_OFFER_INTERVAL = 14400000;             // 4 hours
    static constexpr double _SPECIAL_OFFER_SANCE_TO_SHOW = 0.2;
    static constexpr std::int32_t _RATE_US_SESSION_STARTS = 2;
    static constexpr double _RATE_US_SESSION_TIME_UNLOCK = 86400000;  // 1 day
    static constexpr double _DAILY_BONUS_INTERVAL = 86400000;         // 24 hours
    static constexpr double _BOTS_REFRESH_TABLE_TIME = 43200000;      // 12 hours
    static constexpr std::int32_t _AUTO_SAVE_TIME = 2400;             // frames (60 s)
    static constexpr std::uint32_t _FRAME_RATE = 40;
    static inline std::int32_t _TIMEOU_TICK_IN_FUNCTION_CALL = 0;  // frames
    static inline std::int32_t _FISH_SHOT_SPEED = 12;              // frames per straight cell
    static inline std::int32_t _PARALER_LOAD_ATLAS = 1;
    static inline std::int32_t _PARALER_LOAD_ATLAS_TIMEOUT = 0;
    static inline double _TEXT_SCALE = 0.8;
    static inline double _TEXT_NUMBER_SCALE = 2;
    static constexpr double _VERSION_DELAY_OBSOLETE = 172800000;  // 2 days
    // 1 April 2050, 17:00 local time, in ms since 1970; depends on the zone.
    static inline const double _VERSION_OBSOLOTE = versionObsoleteTime();
    static constexpr std::int32_t _NEWS_UPDATE_SESSION_STARTS = 20;
    static constexpr double _NEWS_UPDATE_SESSION_TIME_UNLOCK = 518400000;  // 6 days

    // --- Stage metrics (screen pixels; the design space is 760 x 480) ---
    static constexpr std::int32_t _DEFAULT_WIDTH = 760;
    static constexpr std::int32_t _DEFAULT_HEIGHT = 480;
    static constexpr double _DEFAULT_STAGE_RATIO = 1.5833333333333333;
    static inline std::int32_t _STAGE_WIDTH_REAL = 0;
    static inline std::int32_t _STAGE_HEIGHT_REAL = 0;
    static inline std::int32_t _STAGE_HEIGHT_OFFSET_STAGE3D = 0;  // banner strip
    static inline std::int32_t _STAGE_HEIGHT_OFFSET_DISPLAY_LIST = 0;
    static inline std::int32_t _STAGE_WIDTH = 0;
    static inline std::int32_t _STAGE_HEIGHT = 0;
    static inline double _STAGE_RATIO = 0;  // 0 until start-up works it out
    static inline double _CAMERA_ZOOM = 0;  // design pixels per screen pixel; 0 until start-up
    static inline std::int32_t _BANNER_TYPE = 0;
    static inline std::int32_t _SHIFT_MOUSE_CURSOR_X = 0;  // design pixels
    static inline std::int32_t _SHIFT_MOUSE_CURSOR_Y = 0;

    // --- Grid geometry (design pixels, y downwards) ---
    static inline std::int32_t _X_GRID_LENGTH = 6;
    static inline std::int32_t _Y_GRID_LENGTH = 6;
    static inline std::int32_t _TILE_SIZE = 0;
    static inline std::int32_t _TILE_SPACE = 0;
    static inline std::int32_t _SHIFT_X = 0;  // left edge of column 0
    static inline std::int32_t _SHIFT_Y = 0;  // top edge of row 0

    // --- Store page ---
    static inline const std::string _AND_RATE_US =
        "https://play.google.com/store/apps/details?id=com.morvi.game";

    // --- Advertising accounts (placeholders of the right form) ---
    static inline std::string _ADD_BANNER_QX = "ca-app-pub-4786318052097357/7460918201";
    static inline std::string _ADD_BANNER_SMART_QX = "ca-app-pub-4786318052097357/3098127654";
    static inline std::string _ADD_BANNER_STANDARD_QX = "ca-app-pub-4786318052097357/9517406628";
    static inline std::string _INTEREST_QX = "ca-app-pub-4786318052097357/6780195213";
    static inline std::string _ADD_BANNER_VK = "ca-app-pub-6021758342197584/8372604159";
    static inline std::string _ADD_BANNER_SMART_VK = "ca-app-pub-6021758342197584/5910383756";
    static inline std::string _ADD_BANNER_STANDARD_VK = "ca-app-pub-6021758342197584/2478610957";
    static inline std::string _INTEREST_VK = "ca-app-pub-6021758342197584/7063258914";
    static inline std::string _ADD_RUVEL_APP_ID_QX = "app3c7a51f0d9e28b6c17";
    static inline std::string _ADD_RUVEL_APP_ID_VK = "app6b2f08c5a3e9d71e40";
    static inline std::string _ADD_RUVEL_ZONE_QX_1 = "vzf7e21a9c3b05d6e48c";
    static inline std::string _ADD_RUVEL_ZONE_QX_2 = "vz5c9d27f1e8a3b60d94";
    static inline std::string _ADD_RUVEL_ZONE_VK_1 = "vz9e6f0d3c8b71a52e0f";
    static inline std::string _ADD_RUVEL_ZONE_VK_2 = "vzc2a7e94f1b6d03985e";

    // Column or row under a design-pixel coordinate, cut toward zero, so a
    // point less than one pitch before the grid still counts as cell 0.
    // Before start-up the pitch is 0 and these give 0.
    static std::int32_t _getGridX(double x);
    static std::int32_t _getGridY(double y);
    // Centre of the cell's tile in design pixels.
    static double _getPixelX(std::int32_t column);
    static double _getPixelY(std::int32_t row);
    static bool _inGridArea(std::int32_t column, std::int32_t row);
    // Direction under which `on` lies as seen from `by`: -1 for the same cell,
    // else 0..7 clockwise from up (odd codes are diagonals), by signs only.
    static std::int32_t _getMove(const engine::SettingsVO& on, const engine::SettingsVO& by);
};

}  // namespace morvi::foundation
