/*
 * Answers the device questions through one shared detector, made on the first question from the
 * stored version text. _setDevice therefore has to come before it, and _reset starts the cycle
 * again.
 */
#include "utils/platform/Platform.h"

#include "platform/data/IllegalOperationError.h"
#include "utils/platform/PlatformDetect.h"

namespace morvi::utils {

const IPlatform& Platform::_tryInit() {
    if (!m_platform) {
        m_platform = std::make_unique<PlatformDetect>(m_versionText);
        ++m_detections;
    }
    return *m_platform;
}

bool Platform::_isAIR() { return _tryInit()._isAIR(); }
bool Platform::_isMobile() { return _tryInit()._isMobile(); }
bool Platform::_isAndroid() { return _tryInit()._isAndroid(); }
bool Platform::_isIOS() { return _tryInit()._isIOS(); }

void Platform::_setDevice(const platform::DeviceInfo& device) {
    // Handing over the same text again is allowed after detection, since the flags already given
    // out stay true.
    if (m_platform && device.os != m_versionText)
        throw platform::IllegalOperationError("Platform: the device is already detected");
    m_versionText = device.os;
}

void Platform::_reset() {
    m_platform.reset();
    m_versionText = platform::DeviceInfo{}.os;
    m_detections = 0;
}

}  // namespace morvi::utils
