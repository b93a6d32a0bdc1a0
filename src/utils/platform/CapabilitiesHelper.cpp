/*
 * Reads the language list of the device passed in and keeps nothing between calls.
 */
#include "utils/platform/CapabilitiesHelper.h"

namespace morvi::utils {

std::optional<std::string> CapabilitiesHelper::_getDefaultLanguage(const platform::DeviceInfo& device) {
    if (device.languages.empty()) return std::nullopt;
    return device.languages.front();
}

std::vector<std::string> CapabilitiesHelper::_getAllLanguages(const platform::DeviceInfo& device) {
    std::vector<std::string> all;
    if (device.languages.empty()) return all;
    // The first entry appears twice on purpose: {"en", "de"} gives {"en", "en", "de"}.
    all.push_back(device.languages.front());
    all.insert(all.end(), device.languages.begin(), device.languages.end());
    return all;
}

}  // namespace morvi::utils
