#pragma once
// The screen metrics the controller works out once at start: banner strip,
// drawing area, text and texture quality, camera zoom and grid origin.
// `_compute` is pure; `_apply` writes its result into Constants.

#include <cstdint>
#include <optional>

#include "foundation/Constants.h"

namespace morvi::foundation {

class ScreenMetrics {
public:
    ScreenMetrics() = delete;

    struct Input {
        std::int32_t fullScreenWidth = 0;
        std::int32_t fullScreenHeight = 0;
        std::int32_t stageWidth = 0;
        std::int32_t stageHeight = 0;
        bool fullScreen = false;
        bool adFree = false;           // the player's "globalPayment" is "true"
        bool iOS = false;
        bool memoryConfirmed = false;  // the device confirms 250 MiB available
        double bannerDraw1 = 0;        // two random numbers in [0, 1)
        double bannerDraw2 = 0;
        std::int32_t stageHeightOffsetDisplayList = 0;
        bool allowSmallBanner = Constants::_ALLOW_SMALL_BANNER;
        // The origin is always centred for the default grid width, whatever
        // level comes later.
        std::int32_t xGridLength = 6;
    };

    // What the layout service is set up with.
    struct Layout {
        std::int32_t stageWidth = 0;
        std::int32_t stageHeight = 0;
        double scale = 1;  // screen pixels per design pixel
    };

    struct Result {
        std::int32_t _STAGE_WIDTH_REAL = 0;
        std::int32_t _STAGE_HEIGHT_REAL = 0;
        std::int32_t _STAGE_HEIGHT_OFFSET_STAGE3D = 0;
        std::optional<std::int32_t> _BANNER_TYPE;  // empty: no banner, the setting is kept
        std::int32_t _STAGE_WIDTH = 0;
        std::int32_t _STAGE_HEIGHT = 0;
        double _TEXT_SCALE = 0;
        double _TEXT_NUMBER_SCALE = 0;
        bool _DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = false;
        bool _USE_ADVANCED_FILTER_ON_TEXT = false;
        bool _TEXTURE_QUALITY_LOW = false;
        double _STAGE_RATIO = 0;
        double _CAMERA_ZOOM = 1;
        std::int32_t _TILE_SIZE = 0;
        std::int32_t _TILE_SPACE = 0;
        std::int32_t _SHIFT_X = 0;
        std::int32_t _SHIFT_Y = 0;
        std::int32_t _SHIFT_MOUSE_CURSOR_X = 0;
        std::int32_t _SHIFT_MOUSE_CURSOR_Y = 0;
        bool _ALLOW_INTRO = false;
        Layout layout;
    };

    // A drawing area without positive width and height (no real screen) gets
    // zoom 1 and the design ratio instead of a division by zero.
    static Result _compute(const Input& input);
    static void _apply(const Result& result);

    // The camera zoom start-up worked out, or 1 before it did: what a screen
    // divides or multiplies by without ever meeting a zero.
    static double _cameraZoom();
    // The stage's size in design pixels (stage times zoom): what a screen
    // spans or centres on, never zero-sized from a zoom not yet worked out.
    static double _stageDesignWidth();
    static double _stageDesignHeight();

    // The whole drawing area's height in design pixels, the strip an advert
    // banner may keep below the stage included: what a full-window dim, catcher
    // or frame must reach down to. Read from Constants once start-up set them.
    static double _windowDesignHeight();
};

}  // namespace morvi::foundation
