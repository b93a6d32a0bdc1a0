#pragma once
// The device's language codes, asked of the device on every call.

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/DeviceInfo.h"

namespace morvi::utils {

class CapabilitiesHelper {
public:
    CapabilitiesHelper() = delete;

    // The first preferred language; none for an empty list.
    static std::optional<std::string> _getDefaultLanguage(const platform::DeviceInfo& device);
    // The interface language, then every preferred one. Our runtimes report
    // no interface language apart from the list: its first entry stands for it.
    static std::vector<std::string> _getAllLanguages(const platform::DeviceInfo& device);
};

}  // namespace morvi::utils
