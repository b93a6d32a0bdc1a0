/*
 * Copies the listed static fields of foundation::Constants and can later write the copies back.
 * Building a KeptConstants takes the values through its default member initialisers, and restore()
 * assigns them to the live fields. The struct's members, the assignments and the name array expand
 * the same macro list, so an entry added there joins all three at once.
 */
#pragma once
// Every writable Constants field, for the foundation's state keeper; a test
// checks the list against the class, so a new field cannot be missed.

#include <type_traits>

#include "foundation/Constants.h"

// An entry is pasted after foundation::Constants::, so it must match the field's spelling exactly,
// odd spellings included. The field must also be assignable, or restore() does not compile.
#define MORVI_KEPT_CONSTANTS(X)                                                                                   \
    X(_TRACKING_ANALYTICS) X(_CAN_CLICK_WHEN_NO_LIFES) X(_LOAD_EXPORTED_LEVELS) X(_SLEEP_FROM_DEACTIVATE_EVENT)  \
    X(_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU) X(_USE_ADVANCED_FILTER_ON_TEXT) X(_TEXTURE_QUALITY_LOW)            \
    X(_ALLOW_INTRO) X(_HIGH_QUALITY) X(_SOUNDS_ENABLED) X(_CREATE_HAND_HELPER) X(_ONLINE_CONTROLER)              \
    X(_FOR_PRESSKIT) X(_ALLLOWED_SHARE_SCREEN) X(_TIMEOU_TICK_IN_FUNCTION_CALL) X(_FISH_SHOT_SPEED)              \
    X(_PARALER_LOAD_ATLAS) X(_PARALER_LOAD_ATLAS_TIMEOUT) X(_TEXT_SCALE) X(_TEXT_NUMBER_SCALE)                   \
    X(_STAGE_WIDTH_REAL) X(_STAGE_HEIGHT_REAL) X(_STAGE_HEIGHT_OFFSET_STAGE3D)                                   \
    X(_STAGE_HEIGHT_OFFSET_DISPLAY_LIST) X(_STAGE_WIDTH) X(_STAGE_HEIGHT) X(_STAGE_RATIO) X(_CAMERA_ZOOM)        \
    X(_BANNER_TYPE) X(_SHIFT_MOUSE_CURSOR_X) X(_SHIFT_MOUSE_CURSOR_Y) X(_X_GRID_LENGTH) X(_Y_GRID_LENGTH)        \
    X(_TILE_SIZE) X(_TILE_SPACE) X(_SHIFT_X) X(_SHIFT_Y) X(_ADD_BANNER_QX) X(_ADD_BANNER_SMART_QX)               \
    X(_ADD_BANNER_STANDARD_QX) X(_INTEREST_QX) X(_ADD_BANNER_VK) X(_ADD_BANNER_SMART_VK)                         \
    X(_ADD_BANNER_STANDARD_VK) X(_INTEREST_VK) X(_ADD_RUVEL_APP_ID_QX) X(_ADD_RUVEL_APP_ID_VK)                   \
    X(_ADD_RUVEL_ZONE_QX_1) X(_ADD_RUVEL_ZONE_QX_2) X(_ADD_RUVEL_ZONE_VK_1) X(_ADD_RUVEL_ZONE_VK_2)

namespace morvi::testsupport {

// The fields' values at one moment, and the way back to them.
struct KeptConstants {
// The qualified name on the right reads the live static, not the member being declared.
// remove_cvref_t makes the member a plain value, so later writes to the static leave it alone.
#define MORVI_KEPT_FIELD(name) std::remove_cvref_t<decltype(foundation::Constants::name)> name = foundation::Constants::name;
    MORVI_KEPT_CONSTANTS(MORVI_KEPT_FIELD)
#undef MORVI_KEPT_FIELD

    void restore() const {
// Inside the struct the bare name is the saved member, and the qualified one is the live field.
#define MORVI_KEPT_FIELD(name) foundation::Constants::name = name;
        MORVI_KEPT_CONSTANTS(MORVI_KEPT_FIELD)
#undef MORVI_KEPT_FIELD
    }
};

#define MORVI_KEPT_NAME(name) #name,
inline constexpr const char* keptConstantNames[] = {MORVI_KEPT_CONSTANTS(MORVI_KEPT_NAME)};
#undef MORVI_KEPT_NAME

}  // namespace morvi::testsupport
