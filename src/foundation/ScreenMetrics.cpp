/*
 * Turns raw screen sizes and device flags into the stage size, quality settings, camera zoom and
 * grid offsets. _compute gathers them in a Result without touching the globals, and _apply then
 * copies them into Constants. The design-size getters read Constants, so they reflect a new Result
 * only after _apply.
 */
#include "foundation/ScreenMetrics.h"

#include <algorithm>

#include "platform/data/IntCast.h"

namespace morvi::foundation {

namespace {

using platform::IntCast;

constexpr double kBannerDesignHeight = 65;
constexpr std::int32_t kTileSize = 76;
constexpr std::int32_t kTileSpace = 2;

// Integer sums are done in doubles and cut, so no size can overflow.
std::int32_t cut(double value) { return IntCast::toInt32(value); }

}  // namespace

// The order matters: the banner offset needs the real height, the stage height needs the banner
// offset, and the zoom and grid shifts need the final stage size.
ScreenMetrics::Result ScreenMetrics::_compute(const Input& in) {
    Result r;
    const double offsetDisplayList = in.stageHeightOffsetDisplayList;

    if (in.fullScreen) {
        r._STAGE_WIDTH_REAL = in.fullScreenWidth;
        r._STAGE_HEIGHT_REAL = cut(in.fullScreenHeight - offsetDisplayList);
    } else {
        r._STAGE_WIDTH_REAL = in.stageWidth;
        r._STAGE_HEIGHT_REAL = cut(in.stageHeight - offsetDisplayList);
    }

    if (!in.adFree && in.allowSmallBanner) {
        // With draws uniform in [0, 1), type 1 comes up about 80% of the time and types 0 and 2
        // about 10% each. Without a banner the type is left unset here.
        r._BANNER_TYPE = in.bannerDraw1 > 0.8 ? (in.bannerDraw2 > 0.5 ? 0 : 2) : 1;
        // The scale at which the design height left above the banner fills the screen.
        r._STAGE_HEIGHT_OFFSET_STAGE3D = cut(kBannerDesignHeight * r._STAGE_HEIGHT_REAL /
                                             (Constants::_DEFAULT_HEIGHT - kBannerDesignHeight));
    }

    r._STAGE_WIDTH = r._STAGE_WIDTH_REAL;
    if (in.fullScreen) {
        r._STAGE_HEIGHT = cut(static_cast<double>(in.fullScreenHeight) -
                              r._STAGE_HEIGHT_OFFSET_STAGE3D - offsetDisplayList);
    } else {
        // _STAGE_HEIGHT_REAL already has the display list offset taken off, so both branches
        // subtract it once.
        r._STAGE_HEIGHT = cut(static_cast<double>(r._STAGE_HEIGHT_REAL) - r._STAGE_HEIGHT_OFFSET_STAGE3D);
    }

    const std::int32_t width = r._STAGE_WIDTH;
    // The tiers go by whole pixel width, both ends included: 1200 still gets text scale 1.5, 1201
    // gets 2. A negative width also ends in the last tier.
    if (width >= 0 && width <= 499) {
        r._TEXT_SCALE = 0.8;
        r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
        r._USE_ADVANCED_FILTER_ON_TEXT = false;
        r._TEXTURE_QUALITY_LOW = true;
    } else if (width >= 500 && width <= 999) {
        r._TEXT_SCALE = 1;
        r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
        r._USE_ADVANCED_FILTER_ON_TEXT = false;
        // In this tier alone the texture quality depends on memory: it stays low unless
        // memoryConfirmed is set.
        r._TEXTURE_QUALITY_LOW = !in.memoryConfirmed;
    } else if (width >= 1000 && width <= 1200) {
        r._TEXT_SCALE = 1.5;
        r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = false;
        r._USE_ADVANCED_FILTER_ON_TEXT = true;
        r._TEXTURE_QUALITY_LOW = false;
    } else {
        r._TEXT_SCALE = 2;
        r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = false;
        r._USE_ADVANCED_FILTER_ON_TEXT = true;
        r._TEXTURE_QUALITY_LOW = false;
    }
    r._TEXT_NUMBER_SCALE = r._TEXT_SCALE;

    // Must follow the tiers, which would otherwise overwrite these flags. 1024 wide falls in the
    // 1000 to 1200 tier, which turns both off; here they go back on while the text scale stays
    // 1.5.
    if (in.iOS && ((r._STAGE_WIDTH == 1024 && r._STAGE_HEIGHT == 768) ||
                   (r._STAGE_WIDTH == 960 && r._STAGE_HEIGHT == 640))) {
        r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
        r._TEXTURE_QUALITY_LOW = true;
    }

    const double w = r._STAGE_WIDTH;
    const double h = r._STAGE_HEIGHT;
    // Zoom is design units per screen pixel. The height sets it first, and the width takes over on
    // narrow screens. An empty or negative size would break the divisions, so it gets zoom 1 and
    // the default ratio.
    if (w > 0 && h > 0) {
        r._CAMERA_ZOOM = Constants::_DEFAULT_HEIGHT / h;
        r._STAGE_RATIO = w / h;
        // Narrower than the design: the width shows the whole design width.
        if (r._STAGE_RATIO <= Constants::_DEFAULT_STAGE_RATIO) r._CAMERA_ZOOM = Constants::_DEFAULT_WIDTH / w;
    } else {
        r._CAMERA_ZOOM = 1;
        r._STAGE_RATIO = Constants::_DEFAULT_STAGE_RATIO;
    }
    // The layout takes the inverse of the zoom: screen pixels per design unit.
    r.layout = Layout{r._STAGE_WIDTH, r._STAGE_HEIGHT, 1 / r._CAMERA_ZOOM};
    r._SHIFT_MOUSE_CURSOR_X = 0;
    r._SHIFT_MOUSE_CURSOR_Y = 0;

    r._TILE_SIZE = kTileSize;
    r._TILE_SPACE = kTileSpace;
    // One tile with its gap takes 78 units. With 8 columns and a visible width of 800, the X shift
    // is 26 + (800 - 624) / 2 = 114. If the visible height exceeds the design height by 100, the Y
    // shift is 7 + 50 = 57.
    const double pitch = kTileSize + kTileSpace;
    // Centred in the visible design width, 26 px to the right.
    r._SHIFT_X = cut(26 + (w * r._CAMERA_ZOOM - in.xGridLength * pitch) / 2);
    // 7 px below the top of the design band, centred in the visible height.
    r._SHIFT_Y = cut(7 - static_cast<double>(cut((Constants::_DEFAULT_HEIGHT - h * r._CAMERA_ZOOM) / 2)));

    r._ALLOW_INTRO = false;
    return r;
}

// Falls back to 1 while no positive zoom is stored, so the design sizes below then equal the pixel
// sizes.
double ScreenMetrics::_cameraZoom() { return Constants::_CAMERA_ZOOM > 0 ? Constants::_CAMERA_ZOOM : 1; }

double ScreenMetrics::_stageDesignWidth() { return Constants::_STAGE_WIDTH * _cameraZoom(); }

double ScreenMetrics::_stageDesignHeight() { return Constants::_STAGE_HEIGHT * _cameraZoom(); }

// The stage height excludes the banner strip and the real height includes it, so the larger one
// covers the whole window.
double ScreenMetrics::_windowDesignHeight() {
    return std::max(Constants::_STAGE_HEIGHT_REAL, Constants::_STAGE_HEIGHT) * _cameraZoom();
}

void ScreenMetrics::_apply(const Result& r) {
    Constants::_STAGE_WIDTH_REAL = r._STAGE_WIDTH_REAL;
    Constants::_STAGE_HEIGHT_REAL = r._STAGE_HEIGHT_REAL;
    Constants::_STAGE_HEIGHT_OFFSET_STAGE3D = r._STAGE_HEIGHT_OFFSET_STAGE3D;
    // An unset type leaves the earlier one in Constants in place.
    if (r._BANNER_TYPE) Constants::_BANNER_TYPE = *r._BANNER_TYPE;
    Constants::_STAGE_WIDTH = r._STAGE_WIDTH;
    Constants::_STAGE_HEIGHT = r._STAGE_HEIGHT;
    Constants::_TEXT_SCALE = r._TEXT_SCALE;
    Constants::_TEXT_NUMBER_SCALE = r._TEXT_NUMBER_SCALE;
    Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU;
    Constants::_USE_ADVANCED_FILTER_ON_TEXT = r._USE_ADVANCED_FILTER_ON_TEXT;
    Constants::_TEXTURE_QUALITY_LOW = r._TEXTURE_QUALITY_LOW;
    Constants::_STAGE_RATIO = r._STAGE_RATIO;
    Constants::_CAMERA_ZOOM = r._CAMERA_ZOOM;
    Constants::_SHIFT_MOUSE_CURSOR_X = r._SHIFT_MOUSE_CURSOR_X;
    Constants::_SHIFT_MOUSE_CURSOR_Y = r._SHIFT_MOUSE_CURSOR_Y;
    Constants::_TILE_SIZE = r._TILE_SIZE;
    Constants::_TILE_SPACE = r._TILE_SPACE;
    Constants::_SHIFT_X = r._SHIFT_X;
    Constants::_SHIFT_Y = r._SHIFT_Y;
    Constants::_ALLOW_INTRO = r._ALLOW_INTRO;
}

}  // namespace morvi::foundation
