#pragma once
// The device flags, detected once per run on the first question, from the
// version text of the device the application base hands over (a desktop
// Linux one until then).

#include <memory>
#include <string>

#include "platform/runtime/DeviceInfo.h"
#include "utils/platform/IPlatform.h"

namespace morvi::utils {

class Platform {
public:
    Platform() = delete;

    static bool _isAIR();
    static bool _isMobile();
    static bool _isAndroid();
    static bool _isIOS();

    // The device to detect from; to be given before the first question.
    // Raises IllegalOperationError once detection has run on another text.
    static void _setDevice(const platform::DeviceInfo& device);
    // How many times detection ran (once per run).
    static int _detections() { return m_detections; }
    // Forgets the detector and the device, as a new run would; for tests.
    static void _reset();

private:
    static const IPlatform& _tryInit();

    static inline std::unique_ptr<IPlatform> m_platform;
    static inline std::string m_versionText = platform::DeviceInfo{}.os;
    static inline int m_detections = 0;
};

}  // namespace morvi::utils
