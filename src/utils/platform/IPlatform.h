#pragma once
// What the game asks about the device it runs on.

namespace morvi::utils {

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // The mobile application runtime.
    virtual bool _isAIR() const = 0;
    // An iOS or an Android device.
    virtual bool _isMobile() const = 0;
    virtual bool _isAndroid() const = 0;
    virtual bool _isIOS() const = 0;
};

}  // namespace morvi::utils
