#pragma once
// A service or dialog that works only online and wants to hear the connection state.

namespace morvi::interfaces {

class IConectionStatus {
public:
    virtual ~IConectionStatus() = default;
    virtual void _setConectionStatus(bool online) = 0;
};

}  // namespace morvi::interfaces
