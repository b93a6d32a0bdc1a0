#pragma once
// The receivers of the connection state, in the order of registration, and
// the online state the last report left (false until the first). Every
// report reaches every receiver, repeated values too.

#include <cstddef>
#include <vector>

#include "interfaces/IConectionStatus.h"

namespace morvi::utils {

class ConectionStatusRegister {
public:
    // The list only grows; a receiver must live as long as the register.
    void _register(interfaces::IConectionStatus* receiver);
    // Stores the flag, then tells every receiver registered before the call.
    void _report(bool online);

    bool _isOnline() const { return m_online; }
    std::size_t _size() const { return m_receivers.size(); }

private:
    std::vector<interfaces::IConectionStatus*> m_receivers;
    bool m_online = false;
};

}  // namespace morvi::utils
