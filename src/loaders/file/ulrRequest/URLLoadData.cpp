#include "loaders/file/ulrRequest/URLLoadData.h"

#include <array>
#include <charconv>

namespace morvi::loaders {

void URLLoadData::_load(const std::string& url) {
    const double r1 = m_runtime.random();
    const double r2 = m_runtime.random();
    o_start(url + "?" + decimalText(r1 * r2));
}

std::string URLLoadData::decimalText(double value) {
    // Room for the longest fixed form of a double: 309 digits before the point, 767 after.
    std::array<char, 1100> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

}  // namespace morvi::loaders
