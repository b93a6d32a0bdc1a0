/*
 * Shortens an amount by cutting digits, not rounding: 99999 becomes "99.9K".
 */
#include "foundation/FormatNumber.h"

#include "platform/data/IntCast.h"

namespace morvi::foundation {

std::string FormatNumber::_formatNumberinK2Round(double value) {
    using platform::IntCast;
    if (value > 99999) return std::to_string(IntCast::toInt32(value / 1000)) + "K";
    if (value > 9999) {
        // One integer supplies both digits: 12345 gives 123, split into 12 and 3 for "12.3K".
        const std::int32_t tenths = IntCast::toInt32(value / 1000 * 10);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "K";
    }
    return std::to_string(IntCast::toInt32(value));
}

}  // namespace morvi::foundation
