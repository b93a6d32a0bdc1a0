#pragma once
// Tells the platform from the runtime's version text ("AND 4.4", "IOS 9.3",
// "Linux"): its first three characters, in any case, name the system.

#include <cstdint>
#include <string_view>

#include "utils/platform/IPlatform.h"

namespace morvi::utils {

class PlatformDetect : public IPlatform {
public:
    explicit PlatformDetect(std::string_view versionText);

    bool _isAIR() const override { return m_air; }
    bool _isMobile() const override { return _isAndroid() || _isIOS(); }
    bool _isAndroid() const override;
    bool _isIOS() const override;

    std::int32_t _getPlatform() const { return m_platform; }

private:
    std::int32_t m_platform = 0;
    bool m_air = true;
};

}  // namespace morvi::utils
