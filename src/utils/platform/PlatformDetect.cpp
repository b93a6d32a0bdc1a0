/*
 * Reduces the version text to a platform code once, in the constructor; the flags are then read
 * from that code.
 */
#include "utils/platform/PlatformDetect.h"

#include <cctype>
#include <string>

#include "utils/platform/PlatformTypes.h"

namespace morvi::utils {

PlatformDetect::PlatformDetect(std::string_view versionText) {
    std::string prefix(versionText.substr(0, 3));
    // tolower is undefined for negative values, hence the unsigned char step.
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "AND 4.4" becomes "and"; "Linux" becomes "lin", matches neither and leaves the code at 0.
    if (prefix == "and")
        m_platform = PlatformTypes::_ANDROID;
    else if (prefix == "ios")
        m_platform = PlatformTypes::_IOS;
    m_air = true;
}

bool PlatformDetect::_isAndroid() const { return m_platform == PlatformTypes::_ANDROID; }

bool PlatformDetect::_isIOS() const { return m_platform == PlatformTypes::_IOS; }

}  // namespace morvi::utils
