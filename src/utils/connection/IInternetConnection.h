#pragma once
// The connection monitor: _checkConnection starts a fresh probe, whose reports
// arrive later on _connected, any number of times.

#include "platform/signals/Signal.h"

namespace morvi::utils {

class IInternetConnection {
public:
    virtual ~IInternetConnection() = default;

    virtual void _checkConnection() = 0;

    // true when the probe's address is reachable.
    platform::Signal<bool> _connected;
};

}  // namespace morvi::utils
