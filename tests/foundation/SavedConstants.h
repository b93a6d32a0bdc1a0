#pragma once
// Restores the writable Constants fields a test touches, so tests stay
// independent of each other's writes.

#include <tuple>

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"

namespace morvi::foundation::test {

template <class... T>
class SavedFields {
public:
    explicit SavedFields(T&... fields) : m_fields(fields...), m_values(fields...) {}
    ~SavedFields() { m_fields = m_values; }
    SavedFields(const SavedFields&) = delete;
    SavedFields& operator=(const SavedFields&) = delete;

private:
    std::tuple<T&...> m_fields;
    std::tuple<T...> m_values;
};

// Every field the start-up metrics and the level set-up write.
inline auto saveStageAndGrid() {
    using C = Constants;
    return SavedFields(C::_STAGE_WIDTH_REAL, C::_STAGE_HEIGHT_REAL, C::_STAGE_HEIGHT_OFFSET_STAGE3D,
                       C::_BANNER_TYPE, C::_STAGE_WIDTH, C::_STAGE_HEIGHT, C::_TEXT_SCALE,
                       C::_TEXT_NUMBER_SCALE, C::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU,
                       C::_USE_ADVANCED_FILTER_ON_TEXT, C::_TEXTURE_QUALITY_LOW, C::_STAGE_RATIO,
                       C::_CAMERA_ZOOM, C::_SHIFT_MOUSE_CURSOR_X, C::_SHIFT_MOUSE_CURSOR_Y, C::_TILE_SIZE,
                       C::_TILE_SPACE, C::_SHIFT_X, C::_SHIFT_Y, C::_ALLOW_INTRO, C::_X_GRID_LENGTH,
                       C::_Y_GRID_LENGTH);
}

// A window shape to lay pictures out for: its metrics worked out and set as
// start-up sets them (with the banner strip unless ad-free).
struct WindowShape {
    std::int32_t width, height;
    bool adFree;
};

inline void applyWindowShape(const WindowShape& shape) {
    ScreenMetrics::Input in;
    in.fullScreenWidth = in.stageWidth = shape.width;
    in.fullScreenHeight = in.stageHeight = shape.height;
    in.adFree = shape.adFree;
    ScreenMetrics::_apply(ScreenMetrics::_compute(in));
}

}  // namespace morvi::foundation::test
