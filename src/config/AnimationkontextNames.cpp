/*
 * Gives code that knows a frame animation only by name the address of its id field.
 */
#include "config/AnimationkontextNames.h"

namespace morvi::config {

const std::map<std::string_view, std::int32_t*>& AnimationkontextNames::_fields() {
    static const std::map<std::string_view, std::int32_t*> fields = {
        {"boomClassic_000", &boomClassic_000},
    };
    return fields;
}

}  // namespace morvi::config
